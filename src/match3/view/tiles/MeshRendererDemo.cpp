/*
 * Builds a jittered grid of quads in three lists and uploads them as one mesh. The lists are
 * refilled from scratch on each update, so changes to the grid's size or spacing show with the
 * next one. Init runs from Start or from the first update, whichever comes first.
 */
#include "match3/view/tiles/MeshRendererDemo.h"

#include <utility>

#include "engine/core/Random.h"

namespace rivetta::NXMatch3 {

void MeshRendererDemo::Init() {
  if (std::exchange(isInitialized, true)) return;
  if (!mesh) mesh = std::make_shared<Mesh>();
  vertexBuffer.reserve(36);
  trisBuffer.reserve(54);
  uvBuffer.reserve(36);
}

void MeshRendererDemo::DoUpdateMesh() {
  constexpr float jitter = 0.1f;
  Init();
  vertexBuffer.clear();
  trisBuffer.clear();
  uvBuffer.clear();
  const Vec2 size(columns, rows);
  // Loops run one past the last quad, since 5 x 4 quads need 6 x 5 = 30 vertices.
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) {
      const Vec2 point(column, row);
      vertexBuffer.emplace_back(
          (point - size / 2.0f + random::Generator().InsideUnitCircle() * jitter) * distance, 0);
      uvBuffer.emplace_back(InverseLerp(0, size.x, point.x), InverseLerp(0, size.y, point.y));
      if (column == columns || row == rows) continue;
      // GetIndex matches this row by row order; in 5 columns, vertex (1, 1) is number 7. The
      // vertices above are added later, but before the upload.
      const int corner = GetIndex(column, row, columns);
      const int beside = GetIndex(column + 1, row, columns);
      const int above = GetIndex(column, row + 1, columns);
      const int opposite = GetIndex(column + 1, row + 1, columns);
      trisBuffer.insert(trisBuffer.end(), {corner, beside, above, beside, opposite, above});
    }
  }
  mesh->Clear();
  mesh->SetVertices(vertexBuffer);
  mesh->SetUv(uvBuffer);
  mesh->SetTriangles(trisBuffer);
}

}  // namespace rivetta::NXMatch3
