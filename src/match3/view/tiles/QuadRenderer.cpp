#include "match3/view/tiles/QuadRenderer.h"

#include <array>

namespace rivetta::NXMatch3 {

namespace {

constexpr std::array<Vec2, 4> quadCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
constexpr std::array quadIndices{0, 2, 1, 2, 0, 3};

}  // namespace

void QuadRenderer::ClearAndInit(int expectedRectangles) {
  vertexBuffer.clear();
  trisBuffer.clear();
  uvBuffer.clear();
  uv1Buffer.clear();
  vertexBuffer.reserve(quadCorners.size() * expectedRectangles);
  uvBuffer.reserve(quadCorners.size() * expectedRectangles);
  trisBuffer.reserve(quadIndices.size() * expectedRectangles);
}

void QuadRenderer::DrawRectangle(const Rect& pos, const Rect& uv) {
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
  mesh->SetUv1(uv1Buffer);
  mesh->SetTriangles(trisBuffer);
}

}  // namespace rivetta::NXMatch3
