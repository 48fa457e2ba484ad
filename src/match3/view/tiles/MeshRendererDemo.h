// A grid of quads, centred on its object, whose vertices are jittered anew by every update.
#pragma once

#include "engine/render/MeshRenderer.h"

namespace rivetta::NXMatch3 {

class MeshRendererDemo : public MeshRenderer {
 public:
  MeshRendererDemo() : MeshRenderer(std::make_shared<Mesh>()) {}

  void DoUpdateMesh();

  float distance = 0.2f;
  int rows = 4;
  int columns = 5;

 private:
  int GetIndex(int column, int row) const { return column + row * (columns + 1); }
};

}  // namespace rivetta::NXMatch3
