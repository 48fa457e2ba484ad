// Sorts the mesh of its object whenever it is enabled.
#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace rivetta {

class NXSetSortingLayer : public Component {
 public:
  Sorting sortingLayer;

 private:
  void OnEnable() override {
    if (auto* mesh = gameObject().GetComponent<MeshRenderer>()) mesh->SetSorting(sortingLayer);
  }
};

}  // namespace rivetta
