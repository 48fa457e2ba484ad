// A grid of quads, centred on its object, whose vertices are jittered anew by every update.
#pragma once

#include <vector>

#include "engine/render/MeshRenderer.h"

namespace rivetta::NXMatch3 {

class MeshRendererDemo : public MeshRenderer {
 public:
  MeshRendererDemo() = default;

  // Prepares the mesh and the lists, once.
  void Init();
  void DoUpdateMesh();
  static int GetIndex(int column, int row, int columns) { return column + row * (columns + 1); }

  float distance = 0.2f;
  int rows = 4;
  int columns = 5;

 private:
  void Start() override { Init(); }

  std::vector<Vec3> vertexBuffer;
  std::vector<int> trisBuffer;
  std::vector<Vec2> uvBuffer;
  bool isInitialized = false;
};

}  // namespace rivetta::NXMatch3
