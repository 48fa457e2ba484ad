/*
 * Lists one tap for each powerup that can be fired and one swipe for each neighbour it can move
 * into, and scores an activation by the cells its powerup would hit. The Init overloads all end in
 * the one with three arguments, which sets every field, so a recycled record keeps nothing of its
 * former use.
 */
#include "match3/model/matching/PowerupActivations.h"

#include <algorithm>

#include "match3/game/Match3Game.h"
#include "match3/model/board/Slot.h"
#include "match3/model/chips/Chip.h"
#include "match3/model/matching/RecordPool.h"

namespace rivetta::NXMatch3 {

void PowerupActivation::InitWithTap(Slot* slot) { InitWithSwap(slot, nullptr); }

void PowerupActivation::InitWithTap(Slot* slot, ChipType type) { InitWithSwap(slot, nullptr, type); }

void PowerupActivation::InitWithSwap(Slot* slot, Slot* exchange) {
  // The type is stored at this moment and does not follow later changes of the chip. An empty cell
  // gives Unknown.
  InitWithSwap(slot, exchange, slot && slot->chip() ? slot->chip()->chipType : ChipType::Unknown);
}

void PowerupActivation::InitWithSwap(Slot* slot, Slot* exchange, ChipType type) {
  powerupSlot = slot;
  powerupType = type;
  exchangeSlot = exchange;
}

ActionScore PowerupActivation::GetActionScore(Match3Game* game, const Match3Goals& goals) const {
  // A swiped powerup goes off in the cell it moves to, a tapped one where it stands.
  const Slot* centre = isSwipe() ? exchangeSlot : powerupSlot;
  const std::vector<Slot*>& area = game->GetAreaOfEffect(powerupType, centre->position);
  const bool isHavingCarpet = std::ranges::any_of(area, &Slot::canCarpetSpreadFromHere);

  // A missile is expected to find a goal wherever it flies.
  ActionScore score{.goalsCount = powerupType == ChipType::SeekingMissle ? 1 : 0};
  for (const Slot* slot : area) {
    // The swipe changes what lies in the exchange cell, so that cell is scored from both slots;
    // the others are scored as they stand.
    score += slot == exchangeSlot && slot != powerupSlot
                 ? goals.ActionScoreForDestroyingSwitchingSlots(exchangeSlot, powerupSlot, isHavingCarpet)
                 : goals.ActionScoreForDestroyingSlot(slot, isHavingCarpet);
  }
  return score;
}

void PowerupActivations::Fill(const Match3Game* game) {
  ReturnToPool();
  for (Slot* slot : game->board->slots) {
    if (!IsValidPowerupInSlot(slot)) continue;
    // A powerup with two free, unblocked neighbours gives three entries, the tap first.
    GetPowerupActivation().InitWithTap(slot);
    for (Slot* neighbour : slot->neigbourSlots()) {
      if (IsValidSpaceToSwapPowerup(neighbour) && !Slot::IsPathBlockedBetween(slot, neighbour)) {
        GetPowerupActivation().InitWithSwap(slot, neighbour);
      }
    }
  }
}

void PowerupActivations::ReturnToPool() { ReturnAllToPool(powerups, powerupsPool); }

PowerupActivation& PowerupActivations::GetPowerupActivation() { return TakeFromPool(powerups, powerupsPool); }

std::vector<PowerupActivation> PowerupActivations::CreatePotentialActivations(ChipType powerupType,
                                                                              Slot* slot) {
  std::vector<PowerupActivation> activations{{slot, powerupType}};
  for (Slot* neighbour : slot->neigbourSlots()) {
    if (IsValidSpaceToSwapPowerup(neighbour)) activations.push_back({slot, powerupType, neighbour});
  }
  return activations;
}

bool PowerupActivations::IsValidPowerupInSlot(const Slot* slot) {
  return slot && slot->chip() && slot->chip()->canBeTappedToActivate() && !slot->isSlotSwapSuspended();
}

bool PowerupActivations::IsValidSpaceToSwapPowerup(const Slot* slot) {
  // An empty cell qualifies. A neighbouring powerup does not, because that swap is a combination
  // and belongs to PowerupCombines.
  return slot && !(slot->chip() && slot->chip()->isPowerup()) && !slot->isSlotSwapSuspended();
}

}  // namespace rivetta::NXMatch3
