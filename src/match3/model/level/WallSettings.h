// The walls on the four sides of a cell.
#pragma once

#include "engine/data/Fields.h"
#include "match3/model/IntVector2.h"

namespace rivetta::NXMatch3 {

struct WallSettings {
  bool up = false;
  bool down = false;
  bool left = false;
  bool right = false;
  RIVETTA_FIELDS(up, down, left, right)

  bool isWallActive() const { return up || down || left || right; }
  bool noWall() const { return !isWallActive(); }
  // A diagonal direction is blocked when either of its sides has a wall: (1, 1) by right or by up.
  // Positive y points up, and a zero direction is never blocked.
  bool IsBlocked(IntVector2 direction) const {
    return (direction.x < 0 && left) || (direction.x > 0 && right) || (direction.y < 0 && down) ||
           (direction.y > 0 && up);
  }
  bool operator==(const WallSettings&) const = default;
};

}  // namespace rivetta::NXMatch3
