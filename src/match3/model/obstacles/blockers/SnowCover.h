// One layer of snow over a cell. It has no view of its own, is no goal, and stays put on a belt.
#pragma once

#include "match3/model/obstacles/blockers/LayeredBlocker.h"
#include "match3/view/WobbleAnimation.h"

namespace rivetta::NXMatch3 {

class SnowCover : public FixedBlocker {
 public:
  struct InitProperties {
    const WobbleAnimation::Settings* wobbleSettings = nullptr;
    int sortingOrder = 110;
  };

  void Init(const InitProperties& properties) { initProperties = properties; }

  SlotDestroyResolution DestroyLayer(const SlotDestroyParamsPtr& params) override;

  int sortingOrder() const override { return initProperties.sortingOrder; }
  bool isDestroyedByMatchingNextTo() const override { return true; }

 private:
  InitProperties initProperties;
};

}  // namespace rivetta::NXMatch3
