// Triangles in one or more sub-meshes over shared vertices; cheap to rebuild every frame. Colours, normals
// and both UV sets are optional: a vertex beyond the end of one is white, faces -z and has UV (0, 0). A
// sub-mesh that names a missing vertex is not drawn. Front faces wind clockwise.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Math.h"
#include "engine/render/pipeline/GpuKey.h"

namespace rivetta {

class Mesh;
using MeshPtr = std::shared_ptr<Mesh>;

class Mesh {
 public:
  std::string name;

  // Centred on the origin, one unit across. The quad faces -z.
  static MeshPtr Quad();
  static MeshPtr Cube();
  static MeshPtr Sphere();

  const std::vector<Vec3>& vertices() const { return vertices_; }
  const std::vector<Vec3>& normals() const { return normals_; }
  const std::vector<Color>& colors() const { return colors_; }
  const std::vector<Vec2>& uv() const { return uv_; }
  const std::vector<Vec2>& uv1() const { return uv1_; }
  // Three vertex indices a triangle; empty for a sub-mesh that does not exist.
  const std::vector<int>& triangles(int subMesh = 0) const;
  int subMeshCount() const { return static_cast<int>(subMeshes.size()); }
  bool IsDrawable(int subMesh) const;
  const Bounds& bounds() const { return bounds_; }

  void SetVertices(const std::vector<Vec3>& vertices);
  void SetNormals(const std::vector<Vec3>& normals);
  void SetColors(const std::vector<Color>& colors);
  void SetUv(const std::vector<Vec2>& uv);
  void SetUv1(const std::vector<Vec2>& uv1);
  // Adds sub-meshes as needed.
  void SetTriangles(const std::vector<int>& triangles, int subMesh = 0);
  void RecalculateNormals();
  void Clear();

  const GpuKey& gpuKey() const { return key; }

 private:
  struct SubMesh {
    std::vector<int> triangles;
    size_t verticesNeeded = 0;
  };

  std::vector<Vec3> vertices_;
  std::vector<Vec3> normals_;
  std::vector<Color> colors_;
  std::vector<Vec2> uv_;
  std::vector<Vec2> uv1_;
  std::vector<SubMesh> subMeshes;
  Bounds bounds_;
  GpuKey key;
};

}  // namespace rivetta
