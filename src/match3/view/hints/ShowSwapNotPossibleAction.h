// The answer to a swipe that cannot be a swap: the chip brightens, bumps into the refused cell and
// springs back. Its cell neither falls nor matches meanwhile.
#pragma once

#include "engine/core/Curve.h"
#include "engine/data/Fields.h"
#include "match3/game/actions/RoutineAction.h"
#include "match3/model/IntVector2.h"

namespace rivetta::NXMatch3 {

class Match3Game;

class ShowSwapNotPossibleAction final : public RoutineAction {
 public:
  struct Settings {
    float duration = 0;  // each way
    float moveDistance = 0;
    Curve moveCurve;
    Curve moveOutCurve;  // the way back
    float brightness = 2;
    RIVETTA_FIELDS(duration, moveDistance, moveCurve, moveOutCurve, brightness)
  };

  struct SwapChipsParams {
    Match3Game* game = nullptr;
    Slot* slot1 = nullptr;
    IntVector2 positionToMoveSlot1{};
    bool wobble = false;  // the refused cell, at the bump
  };

  static const Settings& settings();

  void Init(const SwapChipsParams& params);

 private:
  Routine Run() override;
  Routine MoveChip(Vec3 start, Vec3 end, const Curve* curve);
  TransformBehaviour* chipView() const;

  SwapChipsParams chipParams;
  Lock* slotLock = nullptr;
};

}  // namespace rivetta::NXMatch3
