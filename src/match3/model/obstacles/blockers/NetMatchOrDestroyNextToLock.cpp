/*
 * Runs one blocker class for several kinds, with InitProperties choosing sound, wobble and how it
 * breaks. Hits that cost a layer end up in DestroyLayer, which books the layer for goals and
 * points, lowers the level, and either throws debris or hands over to BreakApart. The cell is
 * taken from lastConnectedSlot at the start and passed along, so the steps after RemoveFromSlot
 * still have it.
 */
#include "match3/model/obstacles/blockers/NetMatchOrDestroyNextToLock.h"

#include <algorithm>

#include "match3/game/Match3Game.h"
#include "match3/game/actions/destroy/DestroyBoxAction.h"
#include "match3/model/board/Slot.h"
#include "match3/model/goals/Match3Goals.h"
#include "match3/model/obstacles/Hits.h"
#include "match3/view/TransformBehaviour.h"
#include "match3/view/effects/Match3Particles.h"
#include "match3/view/flights/CollectPointsAction.h"

namespace rivetta::NXMatch3 {

void NetMatchOrDestroyNextToLock::Init(const InitProperties& properties) {
  initProperties = properties;
  level = properties.level;
}

SlotDestroyResolution NetMatchOrDestroyNextToLock::DestroyLayer(const SlotDestroyParamsPtr& params) {
  Slot& cell = *lastConnectedSlot;
  CollectPointsAction::OnBlockerDestroy(&cell, params.get());
  // Booked once a layer, which matches AddToGoalsAtStart adding the full level: a box of level 3
  // adds 3 and is counted 3 times.
  hit::CountForGoal(*cell.game, chipType(), *params);
  if (initProperties.useSound) cell.game->Play(initProperties.soundType, level);

  --level;
  // Layers are indexed from 0: going from 3 to 2 shows layer 1, and the last hit, from 1 to 0, is
  // held at layer 0 instead of -1.
  hit::ShowLayer(*this, std::max(0, level - 1));
  if (initProperties.wobbleSettings) cell.Wobble(initProperties.wobbleSettings);
  if (level > 0) {
    if (slot) ThrowLayerDebris(cell);
    return hit::layerBroken;
  }

  const SlotDestroyResolution resolution = LastLayerBroken(initProperties.canFallthroughPickup);
  BreakApart(cell);
  return resolution;
}

void NetMatchOrDestroyNextToLock::ThrowLayerDebris(const Slot& cell) const {
  cell.game->particles->CreateParticles(cell.localPositionOfCenter(), PositionType::BoxDestroy, chipType(),
                                        level);
}

void NetMatchOrDestroyNextToLock::BreakApart(Slot& cell) {
  // Taken before RemoveFromSlot, so that the blocker can still be handed to DestroyBoxAction once
  // it is out of the cell. Only the other kinds are removed from the game right here.
  const auto self = Shared(this);
  RemoveFromSlot();
  if (chipType() == ChipType::Box) {
    cell.board().actionManager.Start<DestroyBoxAction>(self, &cell);
  } else {
    ThrowLayerDebris(cell);
    RemoveFromGame();
  }
}

SlotDestroyResolution NetMatchOrDestroyNextToLock::OnDestroyNeighbourSlotComponent(
    Slot* slotBeingDestroyed, const SlotDestroyParamsPtr& params) {
  // The answer is shielded, not untouched, so what lies beneath is kept from the match as well.
  if (!isDestroyedByMatchingNextTo()) return hit::shielded;
  return FixedBlocker::OnDestroyNeighbourSlotComponent(slotBeingDestroyed, params);
}

void NetMatchOrDestroyNextToLock::AddToGoalsAtStart(Match3Goals& goals) {
  goals.GetChipTypeCounter({chipType()}).countAtStart += level;
}

bool NetMatchOrDestroyNextToLock::IsCompatibleWithPickupGoal(ChipTypeDef goal) const {
  return goal.chipType == chipType();
}

bool NetMatchOrDestroyNextToLock::IsAvailableForDiscoBombSuspended(bool replaceWithBombs) const {
  // The two properties have opposite senses, hence the negation in the first case only.
  return replaceWithBombs ? !initProperties.isAvailableForDiscoBombReplaceBombs
                          : initProperties.isAvailableForDiscoBombSuspended;
}

void NetMatchOrDestroyNextToLock::OnUpdate(float deltaTime) { wobbleAnimation.Update(deltaTime); }

void NetMatchOrDestroyNextToLock::Wobble(const WobbleAnimation::Settings* settings) {
  // Always in its own way, so a net, which has none, keeps still.
  if (settings)
    wobbleAnimation.Init(initProperties.wobbleSettings, GetComponentBehaviour<TransformBehaviour>());
}

}  // namespace rivetta::NXMatch3
