// How obstacles answer a hit, and the few effects that most of them share.
#pragma once

#include "match3/model/ChipType.h"
#include "match3/model/board/SlotDestroyParams.h"

namespace rivetta::NXMatch3 {

class Match3Game;
class SlotComponent;

namespace hit {

// The hit means nothing to the obstacle and goes on to whatever lies beneath it.
inline constexpr SlotDestroyResolution untouched{};
// The obstacle felt the hit and lets it go on.
inline constexpr SlotDestroyResolution passed{.isDestroyed = true};
// The obstacle is unharmed and keeps the hit from whatever lies beneath it.
inline constexpr SlotDestroyResolution shielded{.stopPropagation = true};
// The hit ends at the obstacle.
inline constexpr SlotDestroyResolution absorbed{.isDestroyed = true, .stopPropagation = true};
// The hit is spent on the obstacle, so that not even the cell's neighbours feel it.
inline constexpr SlotDestroyResolution layerBroken{
    .isDestroyed = true, .stopPropagation = true, .isNeigbourDestroySuspendedForThisChipOnly = true};

// Matches are felt in the cells next to them. Of the powerups, only those that say so are.
inline bool ReachesNeighbours(const SlotDestroyParams& params) {
  return !params.isHitByBomb || params.isBombAllowingNeighbourDestroy;
}

// Counts one item for the level's goal of that kind, if it still has one.
void CountForGoal(Match3Game& game, ChipType chipType, SlotDestroyParams& params);

// Shows one layer of an obstacle's layered view, if it has one.
void ShowLayer(SlotComponent& obstacle, int layerIndex);

// Throws the splinters of a kind of obstacle out of its cell, if it is in one.
void ThrowDebris(const SlotComponent& obstacle, ChipType kind);

}  // namespace hit

}  // namespace rivetta::NXMatch3
