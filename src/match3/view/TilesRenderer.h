// Whatever draws a fill over a set of cells, or a border around it. Each call replaces what was drawn.
#pragma once

#include "engine/scene/Component.h"

namespace rivetta::NXMatch3 {

class TilesSlotsProvider;

class TilesRenderer : public Component {
 public:
  virtual void ShowSlotsOnLevel(TilesSlotsProvider& cells) = 0;
  virtual void ShowBorderOnLevel(TilesSlotsProvider& cells) = 0;
};

}  // namespace rivetta::NXMatch3
