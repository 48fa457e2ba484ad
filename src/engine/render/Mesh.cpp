/*
 * Builds the stock shapes and stores vertex data, touching `key` with each change. `SetTriangles`
 * records how many vertices a sub-mesh needs, and `IsDrawable` compares that with the vertices
 * present when it is asked, so the two may be set in either order. `RecalculateNormals` works on
 * what is there at the time and has to be called again after either changes.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>

namespace rivetta {

MeshPtr Mesh::Quad() {
  auto mesh = std::make_shared<Mesh>();
  mesh->SetVertices({{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}});
  mesh->SetUv({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
  mesh->SetTriangles({0, 1, 2, 2, 3, 0});
  return mesh;
}

MeshPtr Mesh::Cube() {
  const MeshPtr quad = Quad();
  std::vector<Vec3> vertices;
  std::vector<Vec2> uv;
  std::vector<int> triangles;
  for (const Vec3 normal : {Vec3(1, 0, 0), {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}}) {
    // The up axis must not be parallel to the normal, or the cross product below would be zero;
    // the top and bottom faces therefore use z.
    const Vec3 up = normal.y == 0 ? Vec3(0, 1, 0) : Vec3(0, 0, 1);
    // For the -z face this gives (1, 0, 0), the quad's own x axis, so the quad's clockwise winding
    // carries over to each face.
    const Vec3 right = glm::cross(normal, up);
    // Has to come before the face's corners are added: the size is then the index of its first
    // corner, 4 for the second face.
    for (int index : quad->triangles()) triangles.push_back(index + static_cast<int>(vertices.size()));
    for (Vec3 corner : quad->vertices()) vertices.push_back(normal * 0.5f + right * corner.x + up * corner.y);
    uv.insert(uv.end(), quad->uv().begin(), quad->uv().end());
  }
  auto mesh = std::make_shared<Mesh>();
  mesh->SetVertices(vertices);
  mesh->SetUv(uv);
  mesh->SetTriangles(triangles);
  // Faces share no vertices, so each keeps a flat normal.
  mesh->RecalculateNormals();
  return mesh;
}

MeshPtr Mesh::Sphere() {
  constexpr int rings = 10;
  constexpr int segments = 16;
  std::vector<Vec3> vertices;
  std::vector<Vec3> normals;
  std::vector<Vec2> uv;
  std::vector<int> triangles;
  for (int ring = 0; ring <= rings; ++ring) {
    // One column more than there are segments: the last lies on the first but has u = 1 instead of
    // 0, so the texture does not run backwards across the seam.
    for (int segment = 0; segment <= segments; ++segment) {
      if (ring < rings && segment < segments) {
        const int here = static_cast<int>(vertices.size());
        const int above = here + segments + 1;
        triangles.insert(triangles.end(), {here, above, above + 1, above + 1, here + 1, here});
      }
      uv.push_back(Vec2(segment, ring) / Vec2(segments, rings));
      // Once around is 2 pi, and bottom to top is pi. Ring 5 of 10 gives pi / 2, so radius 1 and y
      // = 0: the equator.
      const Vec2 angle = uv.back() * Vec2(2, 1) * pi;
      const float radius = std::sin(angle.y);
      normals.emplace_back(radius * std::cos(angle.x), -std::cos(angle.y), radius * std::sin(angle.x));
      vertices.push_back(normals.back() * 0.5f);
    }
  }
  auto mesh = std::make_shared<Mesh>();
  mesh->SetVertices(vertices);
  mesh->SetNormals(normals);
  mesh->SetUv(uv);
  mesh->SetTriangles(triangles);
  return mesh;
}

const std::vector<int>& Mesh::triangles(int subMesh) const {
  static const std::vector<int> none;
  return subMesh >= 0 && subMesh < subMeshCount() ? subMeshes[subMesh].triangles : none;
}

bool Mesh::IsDrawable(int subMesh) const {
  // `triangles` answers an empty list for an index out of range, so `subMeshes` is not reached
  // with one.
  return !triangles(subMesh).empty() && subMeshes[subMesh].verticesNeeded <= vertices_.size();
}

void Mesh::SetVertices(const std::vector<Vec3>& vertices) {
  vertices_ = vertices;
  bounds_ = Bounds::Around(vertices_);
  key.Touch();
}

void Mesh::SetNormals(const std::vector<Vec3>& normals) {
  normals_ = normals;
  key.Touch();
}

void Mesh::SetColors(const std::vector<Color>& colors) {
  colors_ = colors;
  key.Touch();
}

void Mesh::SetUv(const std::vector<Vec2>& uv) {
  uv_ = uv;
  key.Touch();
}

void Mesh::SetUv1(const std::vector<Vec2>& uv1) {
  uv1_ = uv1;
  key.Touch();
}

void Mesh::SetTriangles(const std::vector<int>& triangles, int subMesh) {
  SubMesh added{triangles, 0};
  // Drops an unfinished triangle at the end: 7 indices become 6.
  added.triangles.resize(triangles.size() / 3 * 3);
  // As unsigned, a negative index needs more vertices than any mesh has.
  for (unsigned index : added.triangles)
    added.verticesNeeded = std::max(added.verticesNeeded, size_t{index} + 1);
  // Sub-meshes skipped over are left empty and are not drawable.
  if (subMesh >= subMeshCount()) subMeshes.resize(subMesh + 1);
  subMeshes[subMesh] = std::move(added);
  key.Touch();
}

void Mesh::RecalculateNormals() {
  normals_.assign(vertices_.size(), Vec3(0));
  for (int subMesh = 0; subMesh < subMeshCount(); ++subMesh) {
    // A sub-mesh that names a missing vertex would index past the end of `vertices_` below.
    if (!IsDrawable(subMesh)) continue;
    const std::vector<int>& corners = triangles(subMesh);
    for (size_t i = 0; i < corners.size(); i += 3) {
      const Vec3 first = vertices_[corners[i]];
      // Left unnormalised on purpose: its length is twice the triangle's area, so larger triangles
      // count for more in a shared vertex.
      const Vec3 weighted = glm::cross(vertices_[corners[i + 1]] - first, vertices_[corners[i + 2]] - first);
      for (size_t corner = i; corner < i + 3; ++corner) normals_[corners[corner]] += weighted;
    }
  }
  // Normalising zero would give NaN. Vertices that no triangle uses, or whose triangles cancel
  // out, face -z instead.
  for (Vec3& normal : normals_) normal = normal == Vec3(0) ? Vec3(0, 0, -1) : glm::normalize(normal);
  key.Touch();
}

void Mesh::Clear() {
  SetVertices({});
  normals_.clear();
  colors_.clear();
  uv_.clear();
  uv1_.clear();
  subMeshes.clear();
}

}  // namespace rivetta
