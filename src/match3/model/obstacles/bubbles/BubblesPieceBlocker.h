// The bubbles over one cell. Any hit bursts them, even a tap, and spares the chip underneath.
#pragma once

#include "match3/model/obstacles/blockers/LayeredBlocker.h"

namespace rivetta::NXMatch3 {

class BubblesPieceBlocker : public FixedBlocker {
 public:
  SlotDestroyResolution DestroyLayer(const SlotDestroyParamsPtr& params) override;
  SlotDestroyResolution OnDestroySlotComponent(const SlotDestroyParamsPtr& params) override {
    return DestroyLayer(params);
  }

  int sortingOrder() const override { return 150; }
  bool isDestroyedByMatchingNextTo() const override { return true; }
};

}  // namespace rivetta::NXMatch3
