// The base of every view that a cell component owns. Views only show: the component and the board's
// actions drive them, and they never change the board.
#pragma once

#include "engine/scene/Component.h"

namespace rivetta::NXMatch3 {

class SlotComponent;

class SlotComponentBehavoiour : public Component {
 public:
  virtual void OnAddedToSlotComponent(SlotComponent* /*component*/) {}
  // The component has left the game.
  virtual void RemoveFromGame() {}
};

}  // namespace rivetta::NXMatch3
