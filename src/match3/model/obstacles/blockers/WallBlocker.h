// A wall along one side of a cell. Nothing destroys it.
#pragma once

#include "match3/model/IntVector2.h"
#include "match3/model/board/SlotComponent.h"

namespace rivetta::NXMatch3 {

class WallBlocker : public SlotComponent {
 public:
  void Init(IntVector2 direction) { blockDirection = direction; }

  // A diagonal is blocked when either of its halves is.
  bool isBlockingDirection(IntVector2 direction) const override {
    if (!slot) return false;
    return (blockDirection.y != 0 && direction.y == blockDirection.y) ||
           (blockDirection.x != 0 && direction.x == blockDirection.x);
  }
  bool isMovingWithConveyor() const override { return true; }

  IntVector2 blockDirection{};
};

}  // namespace rivetta::NXMatch3
