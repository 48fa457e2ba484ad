// Lets the chips around a finger give way: they lean towards a still one, are pushed along a drag,
// and spring back. It is all show, and writes nothing but the cells' display offsets.
#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "match3/game/input/PointerTracker.h"

namespace rivetta::NXMatch3 {

class PlayerInput;
class Slot;

class BouncyDisplacement {
 public:
  explicit BouncyDisplacement(PlayerInput& input) : input(input) {}

  // Follows the pointer and steps the springs. Gives the board-local point at which the finger
  // counts, when it is to have an effect in this frame.
  std::optional<Vec3> UpdateDisplace(InputHandler& pointers, bool isGestureDown);
  void ApplyDisplace(Vec3 finger);
  void UpdateDisplaceIntegration();
  // Lets go. The springs keep their positions, so the cells ease back.
  void ResetDisplace();

 private:
  struct Drag {
    Vec3 finger;
    // Along one axis, or zero for a finger that has not moved.
    Vec3 direction;
    bool isNoDrag;
  };

  void Displace(Slot& slot, const Drag& drag) const;
  bool IsAcrossTheDrag(const Slot& slot, Vec3 direction) const;

  PlayerInput& input;
  PointerTracker tracker;
  Vec3 mouseDownPositon{0};
  Slot* firstHitSlot = nullptr;
};

}  // namespace rivetta::NXMatch3
