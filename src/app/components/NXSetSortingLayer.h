// Sorts the mesh of its object whenever it is enabled; an object without one is left alone.
#pragma once

#include "engine/render/RenderGroup.h"
#include "engine/scene/Component.h"

namespace rivetta {

class NXSetSortingLayer : public Component {
 public:
  explicit NXSetSortingLayer(Sorting sortingLayer = {}) : sortingLayer(sortingLayer) {}

  Sorting sortingLayer;

 private:
  void OnEnable() override;
};

}  // namespace rivetta
