// Flat geometry that a component builds by hand, for a `MeshImage` or for a mesh in the world.
#pragma once

#include <array>
#include <vector>

#include "engine/render/DrawList.h"

namespace rivetta {

class VertexBuffer {
 public:
  void Clear();
  void AddVertex(const Vertex& vertex) { vertices_.push_back(vertex); }
  void AddVertex(Vec3 position, Color color, Vec2 uv) { AddVertex({position, uv, color}); }
  void AddTriangle(int first, int second, int third);
  // Four new vertices, as the triangles (0, 1, 2) and (2, 3, 0).
  void AddQuad(const std::array<Vertex, 4>& corners);

  int vertexCount() const { return static_cast<int>(vertices_.size()); }
  const std::vector<Vertex>& vertices() const { return vertices_; }
  const std::vector<int>& triangles() const { return triangles_; }

  // Replaces all that the mesh held.
  void CopyTo(Mesh& mesh) const;

 private:
  std::vector<Vertex> vertices_;
  std::vector<int> triangles_;
};

}  // namespace rivetta
