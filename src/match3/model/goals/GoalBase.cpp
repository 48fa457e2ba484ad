/*
 * Works out the progress of a collecting goal afresh on each call from the counters in
 * Match3Goals, so a pickup counted there shows at once in RemainingCount and in the completeness
 * that ScoreForSlot tests.
 */
#include "match3/model/goals/GoalBase.h"

#include "match3/model/board/Slot.h"
#include "match3/model/goals/Match3Goals.h"
#include "match3/model/obstacles/spreading/GrowingElementChip.h"

namespace rivetta::NXMatch3 {

int CollectItemsGoal::CountAtStart() const {
  if (!config.isCollectAllPresentAtStart()) return config.collectCount;
  return goals.GetChipTypeCounter(config.chipTypeDef()).countAtStart;
}

int CollectItemsGoal::RemainingCount() const {
  // Falls below zero when more is collected than was asked for: 12 counted of 10 gives -2, which
  // IsComplete still takes as done.
  return CountAtStart() - goals.GetChipTypeCounter(config.chipTypeDef()).count;
}

int CollectItemsGoal::ScoreForSlot(Slot* slot) const {
  // Falling pickups are not destroyed; the cells on their way down score instead.
  if (config.chipType == ChipType::FallingGingerbreadMan) return 0;
  if (!slot->IsCompatibleWithPickupGoal(config.chipTypeDef()) || IsComplete()) return 0;
  if (config.chipType == ChipType::Chip) return 1;
  const bool isPot =
      config.chipType == ChipType::GrowingElementPiece && slot->GetSlotComponent<GrowingElementChip>();
  return isPot ? 1 : 2;
}

}  // namespace rivetta::NXMatch3
