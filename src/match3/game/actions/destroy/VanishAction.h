// Base of the actions that animate a piece which has already left its cell, and then remove it from
// the game. The cell may be kept from refilling for the first part of the animation.
//
// They run on the board's step time, with or without a view.
#pragma once

#include <memory>

#include "engine/core/Curve.h"
#include "match3/game/actions/RoutineAction.h"

namespace rivetta::NXMatch3 {

class Slot;
class SlotComponent;
class TransformBehaviour;

class VanishAction : public RoutineAction {
 protected:
  struct Timing {
    float duration = 0;
    bool holdGravityOnChip = false;
    float holdGravityDuration = 0;
  };

  template <class Settings>
  void Begin(std::shared_ptr<SlotComponent> piece, Slot* cell, const Settings& settings) {
    Begin(std::move(piece), cell,
          Timing{settings.duration, settings.holdGravityOnChip, settings.holdGravityDuration});
  }
  void Begin(std::shared_ptr<SlotComponent> piece, Slot* cell, const Timing& pieceTiming);

  template <class Settings>
  static void ScaleAndFade(TransformBehaviour& view, const Settings& settings, float progress) {
    ScaleAndFade(view, {settings.fromScale, settings.fromAlpha}, {settings.toScale, settings.toAlpha},
                 settings.animationCurve.Evaluate(progress));
  }

  virtual void OnFirstStep() {}
  // `progress` is the time that has passed, from 0 to 1.
  virtual void Pose(TransformBehaviour& view, float progress) const = 0;

  std::shared_ptr<SlotComponent> chip;
  Slot* slot = nullptr;

 private:
  struct Look {
    float scale;
    float alpha;
  };

  static void ScaleAndFade(TransformBehaviour& view, Look from, Look to, float blend);

  Routine Run() override;

  Timing timing;
  Lock* chipLock = nullptr;
};

}  // namespace rivetta::NXMatch3
