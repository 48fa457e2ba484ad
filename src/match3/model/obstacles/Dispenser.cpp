/*
 * Turns hits on the cell and matches beside it into calls to the subclass's Dispense, and keeps
 * each such hit from going further.
 */
#include "match3/model/obstacles/Dispenser.h"

#include "match3/model/board/Slot.h"
#include "match3/model/obstacles/Hits.h"

namespace rivetta::NXMatch3 {

SlotDestroyResolution Dispenser::OnDestroySlotComponent(const SlotDestroyParamsPtr& params) {
  if (params->isFromTap) return hit::absorbed;
  Dispense(params);
  return hit::layerBroken;
}

SlotDestroyResolution Dispenser::OnDestroyNeighbourSlotComponent(Slot*, const SlotDestroyParamsPtr& params) {
  // Powerup hits without isBombAllowingNeighbourDestroy give nothing out.
  if (!hit::ReachesNeighbours(*params)) return hit::untouched;
  Dispense(params);
  return hit::absorbed;
}

}  // namespace rivetta::NXMatch3
