// The directions in which a cell passes its contents on. The direction lists are constant tables,
// so asking for one costs nothing.
#pragma once

#include <span>
#include <vector>

#include "match3/model/IntVector2.h"

namespace rivetta::NXMatch3 {

class Match3Game;
class Slot;

struct Gravity {
  // A diagonal slide: one step sideways and one with gravity.
  struct SandflowDirection {
    IntVector2 direction;
    IntVector2 forceDirection;
    IntVector2 offset() const { return direction + forceDirection; }
  };

  bool up = false;
  bool down = false;
  bool left = false;
  bool right = false;

  // In the order up, down, left, right.
  std::span<const IntVector2> forceDirections() const;
  std::span<const IntVector2> orthoDirections() const;
  std::span<const SandflowDirection> sandflowDirections() const;

  // Per direction, the first cell beyond a gap of missing cells.
  std::vector<Slot*> FindSlotsToWhichCanJumpTo(const Slot* origin, const Match3Game* game) const;
};

}  // namespace rivetta::NXMatch3
