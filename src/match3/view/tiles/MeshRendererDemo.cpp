#include "match3/view/tiles/MeshRendererDemo.h"

#include <vector>

#include "engine/core/Random.h"

namespace rivetta::NXMatch3 {

void MeshRendererDemo::DoUpdateMesh() {
  constexpr float jitter = 0.1f;
  const Vec2 size(columns, rows);
  std::vector<Vec3> vertices;
  std::vector<Vec2> uv;
  std::vector<int> triangles;
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) {
      const Vec2 point(column, row);
      vertices.emplace_back(
          (point - size / 2.0f + random::Generator().InsideUnitCircle() * jitter) * distance, 0);
      uv.emplace_back(InverseLerp(0, size.x, point.x), InverseLerp(0, size.y, point.y));
      if (column == columns || row == rows) continue;
      const int beside = GetIndex(column + 1, row);
      const int above = GetIndex(column, row + 1);
      triangles.insert(triangles.end(),
                       {GetIndex(column, row), beside, above, beside, GetIndex(column + 1, row + 1), above});
    }
  }
  mesh->Clear();
  mesh->SetVertices(vertices);
  mesh->SetUv(uv);
  mesh->SetTriangles(triangles);
}

}  // namespace rivetta::NXMatch3
