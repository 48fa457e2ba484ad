/*
 * Collects the cells a disco ball affects, locks them, and later hits them, leaving the wait in
 * between to the action that owns the locks. The game, the origin cell and the ball must be set
 * before SeizeSlots, which uses all three without a check.
 */
#include "match3/game/actions/disco/DiscoParams.h"

#include <algorithm>

#include "match3/game/Match3Game.h"
#include "match3/game/actions/disco/DiscoBallDestroyAction.h"
#include "match3/game/actions/explosions/Blast.h"
#include "match3/model/board/Slot.h"
#include "match3/model/chips/Chip.h"

namespace rivetta::NXMatch3 {

SlotDestroyParamsPtr DiscoBallHit(bool isHavingCarpet) {
  auto hit = std::make_shared<SlotDestroyParams>();
  hit->isHitByBomb = true;
  hit->isBombAllowingNeighbourDestroy = true;
  hit->isHavingCarpet = isHavingCarpet;
  hit->bombType = ChipType::DiscoBall;
  return hit;
}

ChipType DrawConvertedType(Match3Game& game, ChipType powerup) {
  if (!IsRocket(powerup)) return powerup;
  return game.RandomRange(0, 100) < 50 ? ChipType::VerticalRocket : ChipType::HorizontalRocket;
}

void DiscoParams::InitWithItemColor(Slot* origin, Match3Game* owner, ItemColor color, bool replacing) {
  game = owner;
  originSlot = origin;
  itemColor = color;
  const std::vector<Slot*>& slots = game->SlotsInDiscoBallDestroy(color, replacing);
  // Appends to the list, so cells that are already there are kept.
  affectedSlotsList.insert(affectedSlotsList.end(), slots.begin(), slots.end());
}

void DiscoParams::SeizeSlots(Lock& lock, Lock& stopGeneratorsLock) const {
  stopGeneratorsLock.isChipGeneratorSuspended = true;
  game->AddLockToAllSlots(&stopGeneratorsLock);

  // The ball only leaves its cell, because it is still animated at the end, whereas the other
  // powerup is removed from the game at once.
  originBomb->RemoveFromSlot();
  lock.LockSlot(originSlot);
  lock.LockSlots(affectedSlotsList);
  if (!otherBomb) return;
  otherBomb->RemoveFromGame();
  lock.LockSlot(otherBomb->lastConnectedSlot);
}

SlotDestroyParamsPtr DiscoParams::DestroySlots(bool withCarpet) const {
  const SlotDestroyParamsPtr destroyParams = DiscoBallHit(withCarpet);
  const auto destroy = [&](Slot* slot) {
    slot->OnDestroySlot(destroyParams);
    // Jolts the up to eight cells around the one just hit. PushAway overwrites the offset, so a
    // cell next to several hits keeps the last jolt.
    AffectOuterCircleWithExplosion(*game, slot->position, 1,
                                   DiscoBallDestroyAction::settings().shockWaveOffset);
    if (replaceWithBombs) return;
    for (Slot* neighbour : slot->neigbourSlots()) neighbour->OnDestroyNeighbourSlot(slot, destroyParams);
  };
  std::ranges::for_each(affectedSlotsList, destroy);
  destroy(originSlot);
  return destroyParams;
}

}  // namespace rivetta::NXMatch3
