/*
 * Turns a cell's four gravity flags into lists of directions. The lists for all 16 combinations
 * are built at compile time and found by a 4-bit index. The spans handed out point into that
 * constant table, so they stay valid after the Gravity they were asked from is gone.
 */
#include "match3/model/board/Gravity.h"

#include <array>

#include "engine/core/InplaceVector.h"
#include "match3/game/Match3Game.h"
#include "match3/model/board/Slot.h"

namespace rivetta::NXMatch3 {
namespace {

struct Directions {
  InplaceVector<IntVector2, 4> forces;
  InplaceVector<IntVector2, 4> orthogonals;
  InplaceVector<Gravity::SandflowDirection, 8> sandflows;
};

// Bit i stands for IntVector2::upDownLeftRight[i].
constexpr unsigned verticalBits = 0b0011;
constexpr unsigned horizontalBits = 0b1100;

constexpr Directions DirectionsFor(unsigned bits) {
  Directions directions;
  for (unsigned i = 0; i < 4; ++i) {
    if ((bits >> i & 1) == 0) continue;
    const IntVector2 force = IntVector2::upDownLeftRight[i];
    directions.forces.push_back(force);
    // Gravity down is (0,-1): its x is 0, so the sides are left and right and the slides lead to
    // (-1,-1) and (1,-1).
    for (IntVector2 side : force.x == 0 ? IntVector2::leftRight : IntVector2::upDown) {
      directions.sandflows.push_back({side, force});
    }
  }
  // Up and down share one pair of sides. Adding it once per axis, not per force, avoids duplicates
  // and keeps the list within its capacity of 4.
  if (bits & verticalBits) {
    for (IntVector2 side : {IntVector2::right, IntVector2::left}) directions.orthogonals.push_back(side);
  }
  if (bits & horizontalBits) {
    for (IntVector2 side : IntVector2::upDown) directions.orthogonals.push_back(side);
  }
  return directions;
}

constexpr auto allDirections = [] {
  std::array<Directions, 16> table;
  for (unsigned bits = 0; bits < table.size(); ++bits) table[bits] = DirectionsFor(bits);
  return table;
}();

const Directions& DirectionsOf(const Gravity& gravity) {
  // The shifts have to follow the order of upDownLeftRight: down with right gives 2 | 8 = 10.
  return allDirections[gravity.up | gravity.down << 1 | gravity.left << 2 | gravity.right << 3];
}

}  // namespace

std::span<const IntVector2> Gravity::forceDirections() const { return DirectionsOf(*this).forces; }

std::span<const IntVector2> Gravity::orthoDirections() const { return DirectionsOf(*this).orthogonals; }

std::span<const Gravity::SandflowDirection> Gravity::sandflowDirections() const {
  return DirectionsOf(*this).sandflows;
}

std::vector<Slot*> Gravity::FindSlotsToWhichCanJumpTo(const Slot* origin, const Match3Game* game) const {
  std::vector<Slot*> targets;
  for (IntVector2 direction : forceDirections()) {
    const IntVector2 next = origin->position + direction;
    // A direct neighbour is reached without a jump, so only a direction that starts with a missing
    // cell is searched further.
    if (game->GetSlot(next)) continue;
    if (Slot* target = game->FirstSlotOnDirection(next, direction)) targets.push_back(target);
  }
  return targets;
}

}  // namespace rivetta::NXMatch3
