// One destroy request, passed to every cell that it hits, and a component's answer to it. The record
// is shared: cells write their counters into it, and actions read it steps later.
#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "match3/model/ChipType.h"
#include "match3/model/IntVector2.h"
#include "match3/model/matching/Island.h"

namespace rivetta::NXMatch3 {

class Chip;
class Slot;
struct SwapParams;

struct SlotDestroyParams {
  bool isFromTap = false;
  bool isFromSwap = false;
  bool isHitByBomb = false;  // by any powerup's effect; bombType says which
  ChipType bombType = ChipType::Chip;
  float activationDelay = 0;          // before a powerup that is hit goes off
  std::optional<Island> matchIsland;  // a copy: the finder recycles its own
  bool isBombAllowingNeighbourDestroy = false;
  bool isHavingCarpet = false;
  bool isCreatingPowerupFromThisMatch = false;
  bool isNeigbourDestroySuspended = false;
  bool isExplosion = false;
  int goalsCollected = 0;
  IntVector2 explosionCentre;
  bool isRocketStopped = false;

  // Counted per cell, and 0 between cells.
  int chipBlockersDestroyed = 0;
  int chipsDestroyed = 0;
  int scoreAdded = 0;

  std::shared_ptr<SwapParams> swapParams;
  std::vector<std::shared_ptr<Chip>> chipsAvailableForPowerupCreateAnimation;
  std::vector<const Slot*> slotsWithSuspendCheckNeighbor;

  bool isFromSwapOrTap() const { return isFromTap || isFromSwap; }

  void AddChipForPowerupCreateAnimation(std::shared_ptr<Chip> chip) {
    chipsAvailableForPowerupCreateAnimation.push_back(std::move(chip));
  }
  void AddSlotForSuspendedNeighbor(const Slot* slot) {
    if (!IsNeigborDestraySuspended(slot)) slotsWithSuspendCheckNeighbor.push_back(slot);
  }
  bool IsNeigborDestraySuspended(const Slot* slot) const {
    return std::ranges::count(slotsWithSuspendCheckNeighbor, slot) > 0;
  }
};

using SlotDestroyParamsPtr = std::shared_ptr<SlotDestroyParams>;

struct SlotDestroyResolution {
  bool isDestroyed = false;      // or lost a level
  bool stopPropagation = false;  // the components below are not asked
  bool isNeigbourDestroySuspended = false;
  bool isNeigbourDestroySuspendedForThisChipOnly = false;
};

}  // namespace rivetta::NXMatch3
