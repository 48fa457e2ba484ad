/*
 * Gathers vertices, normals and triangle indices in separate lists, and splits the vertices by
 * attribute for a mesh. Normals run in step with vertices, so adding one adds the other.
 */
#include "engine/ui/VertexBuffer.h"

#include "engine/render/Mesh.h"

namespace rivetta {

void VertexBuffer::Clear() {
  vertices_.clear();
  normals_.clear();
  triangles_.clear();
}

void VertexBuffer::AddVertex(const Vertex& vertex, Vec3 normal) {
  vertices_.push_back(vertex);
  normals_.push_back(normal);
}

void VertexBuffer::AddTriangle(int first, int second, int third) {
  triangles_.insert(triangles_.end(), {first, second, third});
}

void VertexBuffer::AddQuad(const std::array<Vertex, 4>& corners) {
  // Taken before the insertion: with 4 vertices there already, the triangles are (4, 5, 6) and (6,
  // 7, 4).
  const int first = vertexCount();
  vertices_.insert(vertices_.end(), corners.begin(), corners.end());
  // Adds zero normals for the new corners and leaves earlier ones alone.
  normals_.resize(vertices_.size(), Vec3(0));
  AddTriangle(first, first + 1, first + 2);
  AddTriangle(first + 2, first + 3, first);
}

void VertexBuffer::CopyTo(Mesh& mesh) const {
  std::vector<Vec3> positions;
  std::vector<Vec2> uv;
  std::vector<Color> tints;
  for (const Vertex& vertex : vertices_) {
    positions.push_back(vertex.position);
    uv.push_back(vertex.uv);
    tints.push_back(vertex.color);
  }
  mesh.Clear();
  mesh.SetVertices(positions);
  mesh.SetNormals(normals_);
  mesh.SetUv(uv);
  mesh.SetColors(tints);
  mesh.SetTriangles(triangles_);
}

}  // namespace rivetta
