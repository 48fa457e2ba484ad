/*
 * Wears a slate down hit by hit and absorbs those hits; the last one counts for the goal and digs
 * out pictures.
 */
#include "match3/model/obstacles/buried/SlotColorSlate.h"

#include "match3/game/Match3Game.h"
#include "match3/model/board/Slot.h"
#include "match3/model/goals/Match3Goals.h"
#include "match3/model/obstacles/Hits.h"
#include "match3/model/obstacles/buried/BurriedElements.h"

namespace rivetta::NXMatch3 {

SlotDestroyResolution SlotColorSlate::OnDestroySlotComponent(const SlotDestroyParamsPtr& params) {
  if (level < 1) return hit::untouched;
  DestroyLayer(params);
  return hit::absorbed;
}

void SlotColorSlate::DestroyLayer(const SlotDestroyParamsPtr& params) {
  Match3Game& game = *lastConnectedSlot->game;
  BurriedElements& pictures = game.board->burriedElements;
  // Above a listed picture a slate of 3 goes 3, 2, 1, 0; elsewhere it drops from 3 straight to 0.
  level = pictures.ContainsPosition(lastConnectedSlot->position) ? level - 1 : 0;

  hit::ShowLayer(*this, level - 1);
  if (level > 0) hit::ThrowDebris(*this, ChipType::PickupGrass);
  game.Play(SFXType::BreakColorSlate, level);
  if (level > 0) return;

  hit::CountForGoal(game, ChipType::PickupGrass, *params);
  // The slate is still in its cell here, so its level must already be 0, or it could still count
  // as cover.
  pictures.OnSlateDestroyed(lastConnectedSlot, params.get());
  RemoveFromGame();
}

void SlotColorSlate::AddToGoalsAtStart(Match3Goals& goals) {
  ++goals.GetChipTypeCounter({ChipType::PickupGrass}).countAtStart;
}

bool SlotColorSlate::IsCompatibleWithPickupGoal(ChipTypeDef goal) const {
  return goal.chipType == ChipType::PickupGrass && level > 0;
}

}  // namespace rivetta::NXMatch3
