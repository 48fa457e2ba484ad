/*
 * Hands a preview's bolts and postponed work over to the move that commits it. Bolts leave a
 * cell's record either all at once, into a collection, or singly by their two end positions.
 * Either way the record forgets them, so the final Clear removes only the leftovers. Executed
 * actions leave their list in the same manner.
 */
#include "match3/game/moves/InputAffectorExport.h"

#include <algorithm>
#include <utility>

#include "match3/game/previews/AffectorSettings.h"
#include "match3/game/previews/ChipAffectorBase.h"
#include "match3/model/obstacles/lights/BoltCollection.h"
#include "match3/view/effects/LightingBolt.h"

namespace rivetta::NXMatch3 {

void InputAffectorForSlot::PutAllBoltsIn(BoltCollection& collection) {
  collection.bolts.insert(collection.bolts.end(), bolts.begin(), bolts.end());
  bolts.clear();
}

// The list is emptied before the removal runs, so a second Clear has nothing left to remove.
void InputAffectorForSlot::Clear() { DiscoBallAffector::RemoveFromGame(std::exchange(bolts, {})); }

void InputAffectorExport::AddChipAffector(std::shared_ptr<ChipAffectorBase> affector) {
  chipAffectors.push_back(std::move(affector));
}

void InputAffectorExport::ExecuteOnAfterDestroy() {
  for (const auto& affector : chipAffectors) affector->OnAfterDestroy();
}

void InputAffectorExport::AddAction(std::shared_ptr<IAffectorExportAction> action) {
  if (std::ranges::find(actions, action) == actions.end()) actions.push_back(std::move(action));
}

void InputAffectorExport::ExecuteActions() {
  // Detached first, so an action that queues another adds it to the fresh list, not to the one
  // being walked.
  for (const auto& action : std::exchange(actions, {})) action->Execute();
}

InputAffectorForSlot* InputAffectorExport::GetInputAffectorForSlot(const Slot* slot) {
  const auto found = std::ranges::find(affectorExports, slot, &InputAffectorForSlot::slot);
  return found != affectorExports.end() ? &*found : nullptr;
}

LightingBolt* InputAffectorExport::GetLigtingBoltForSlots(IntVector2 start, IntVector2 end) {
  // Direction counts: a bolt drawn from end to start does not match.
  const auto joinsThem = [=](const Handle<LightingBolt>& bolt) {
    return bolt && bolt->isSlotPositionsSet && bolt->startSlotPosition == start &&
           bolt->endSlotPosition == end;
  };
  for (InputAffectorForSlot& record : affectorExports) {
    const auto found = std::ranges::find_if(record.bolts, joinsThem);
    if (found == record.bolts.end()) continue;
    LightingBolt* bolt = found->get();
    record.bolts.erase(found);
    return bolt;
  }
  return nullptr;
}

void InputAffectorExport::Clear() {
  for (InputAffectorForSlot& record : affectorExports) record.Clear();
  for (const auto& action : actions) action->OnCancel();
}

}  // namespace rivetta::NXMatch3
