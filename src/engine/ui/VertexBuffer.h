// Flat geometry that a component builds by hand, for a `MeshImage` or for a mesh in the world.
#pragma once

#include <array>
#include <vector>

#include "engine/render/DrawList.h"

namespace rivetta {

class VertexBuffer {
 public:
  void Clear();
  // A vertex has a zero normal unless it is given one. Only a mesh in the world keeps normals.
  void AddVertex(const Vertex& vertex, Vec3 normal = Vec3(0));
  void AddVertex(Vec3 position, Color color, Vec2 uv, Vec3 normal = Vec3(0)) {
    AddVertex({position, uv, color}, normal);
  }
  void AddTriangle(int first, int second, int third);
  // Four new vertices, as the triangles (0, 1, 2) and (2, 3, 0).
  void AddQuad(const std::array<Vertex, 4>& corners);

  int vertexCount() const { return static_cast<int>(vertices_.size()); }
  const std::vector<Vertex>& vertices() const { return vertices_; }
  const std::vector<Vec3>& normals() const { return normals_; }  // one for each vertex
  const std::vector<int>& triangles() const { return triangles_; }

  // Replaces all that the mesh held.
  void CopyTo(Mesh& mesh) const;

 private:
  std::vector<Vertex> vertices_;
  std::vector<Vec3> normals_;
  std::vector<int> triangles_;
};

}  // namespace rivetta
