// The base of the flat meshes that are made of textured rectangles. Every build replaces the whole mesh, and
// reuses the memory of the one before.
#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/render/MeshRenderer.h"

namespace rivetta::NXMatch3 {

class QuadRenderer : public MeshRenderer {
 public:
  // Makes sure that there is a mesh to build into.
  void Init();
  // Sets aside room the first time; later calls do nothing.
  void InitBuffers(int vertexCount, int trisCount);
  void ClearBuffers();

 protected:
  QuadRenderer() : MeshRenderer(std::make_shared<Mesh>()) {}

  // A build is one call of the first, any number of one kind of the second, and one of the third.
  void ClearAndInit(int expectedRectangles);
  void DrawRectangle(const Rect& pos, const Rect& uv);
  void DrawRectangle(const Rect& pos, const Rect& uv, const Rect& uv1);
  void CopyToMesh();

 private:
  std::vector<Vec3> vertexBuffer;
  std::vector<int> trisBuffer;
  std::vector<Vec2> uvBuffer;
  std::vector<Vec2> uv1Buffer;
  bool hasBuffers = false;
};

}  // namespace rivetta::NXMatch3
