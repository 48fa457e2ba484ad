// Flies one coin from a cell to the coin counter, and counts it on arrival. It is tuned by the goal
// flight's settings.
#pragma once

#include "engine/core/Handle.h"
#include "match3/view/flights/CollectFlight.h"
#include "match3/view/flights/CollectGoalAction.h"

namespace rivetta::NXMatch3 {

class CollectCoinAction final : public CollectFlight {
 public:
  struct InitArguments {
    Match3Game* game = nullptr;
    Slot* chipSlot = nullptr;
    float delay = 0;  // before the scale-up
  };

  static const CollectGoalAction::Settings& settings() { return CollectGoalAction::settings(); }

  void Init(InitArguments arguments);

 private:
  float timeToLockSlot() const override { return settings().timeToLockSlot; }
  Routine Run() override;
  Routine ScalePart(Handle<TransformBehaviour> coin);
  Routine TravelPart(TransformBehaviour* coin);

  InitArguments initArguments;
};

}  // namespace rivetta::NXMatch3
