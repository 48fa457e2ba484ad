/*
 * Collects rectangles as vertices, texture coordinates and indices, and uploads them together.
 * ClearAndInit empties the lists but keeps their memory, DrawRectangle appends four vertices and
 * six indices, and CopyToMesh replaces the mesh's contents.
 */
#include "match3/view/tiles/QuadRenderer.h"

#include <array>
#include <utility>

namespace rivetta::NXMatch3 {

namespace {

// Positions and both sets of texture coordinates follow this order, which keeps their entries
// matched by vertex.
constexpr std::array<Vec2, 4> quadCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
constexpr std::array quadIndices{0, 2, 1, 2, 0, 3};

}  // namespace

void QuadRenderer::Init() {
  if (!mesh) mesh = std::make_shared<Mesh>();
}

void QuadRenderer::InitBuffers(int vertexCount, int trisCount) {
  // A later, larger request is ignored too; the vectors then grow as rectangles are added.
  if (std::exchange(hasBuffers, true)) return;
  vertexBuffer.reserve(vertexCount);
  uvBuffer.reserve(vertexCount);
  uv1Buffer.reserve(vertexCount);
  trisBuffer.reserve(trisCount);
}

void QuadRenderer::ClearBuffers() {
  vertexBuffer.clear();
  trisBuffer.clear();
  uvBuffer.clear();
  uv1Buffer.clear();
}

void QuadRenderer::ClearAndInit(int expectedRectangles) {
  Init();
  InitBuffers(static_cast<int>(quadCorners.size()) * expectedRectangles,
              static_cast<int>(quadIndices.size()) * expectedRectangles);
  ClearBuffers();
}

void QuadRenderer::DrawRectangle(const Rect& pos, const Rect& uv) {
  // Taken before the vertices are added, so that the indices refer to this rectangle: the second
  // one starts at 4 and yields 4, 6, 5, 6, 4, 7.
  const int first = static_cast<int>(vertexBuffer.size());
  for (Vec2 corner : quadCorners) {
    vertexBuffer.emplace_back(pos.PointAt(corner), 0);
    uvBuffer.push_back(uv.PointAt(corner));
  }
  for (int index : quadIndices) trisBuffer.push_back(first + index);
}

void QuadRenderer::DrawRectangle(const Rect& pos, const Rect& uv, const Rect& uv1) {
  DrawRectangle(pos, uv);
  for (Vec2 corner : quadCorners) uv1Buffer.push_back(uv1.PointAt(corner));
}

void QuadRenderer::CopyToMesh() {
  mesh->Clear();
  mesh->SetVertices(vertexBuffer);
  mesh->SetUv(uvBuffer);
  // Empty if the build used the overload without `uv1`.
  mesh->SetUv1(uv1Buffer);
  mesh->SetTriangles(trisBuffer);
}

}  // namespace rivetta::NXMatch3
