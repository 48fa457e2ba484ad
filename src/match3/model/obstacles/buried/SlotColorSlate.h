// A slate under a cell's chip, and the usual cover of a buried picture. It loses a layer whenever
// its own cell is cleared; with nothing buried beneath, it breaks at the first hit.
#pragma once

#include "match3/model/board/SlotComponent.h"

namespace rivetta::NXMatch3 {

class SlotColorSlate : public SlotComponent {
 public:
  void Init(int layers) { level = layers; }

  void DestroyLayer(const SlotDestroyParamsPtr& params);
  SlotDestroyResolution OnDestroySlotComponent(const SlotDestroyParamsPtr& params) override;
  void AddToGoalsAtStart(Match3Goals& goals) override;
  bool IsCompatibleWithPickupGoal(ChipTypeDef goal) const override;

  int sortingOrder() const override { return 5; }
  int blockerLevel() const override { return level; }
  bool isBlockingBurriedElement() const override { return true; }
  bool isBlockingCarpetSpread() const override { return true; }

  int level = 1;
};

}  // namespace rivetta::NXMatch3
