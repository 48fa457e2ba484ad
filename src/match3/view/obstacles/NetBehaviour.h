// The view of a net. It only leaves with its component.
#pragma once

#include "engine/scene/GameObject.h"
#include "match3/view/SlotComponentBehavoiour.h"

namespace rivetta::NXMatch3 {

class NetBehaviour final : public SlotComponentBehavoiour {
 public:
  void RemoveFromGame() override { Destroy(gameObject()); }
};

}  // namespace rivetta::NXMatch3
