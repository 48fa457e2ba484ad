/*
 * Steps the chips' brightness along a curve while the match is held, then resets it and leaves the
 * destruction to the base.
 */
#include "match3/game/actions/matches/DestroyMatchingIslandBlinkAction.h"

#include "engine/core/Frame.h"
#include "match3/game/pieces/ChipViews.h"
#include "match3/model/board/Slot.h"
#include "match3/model/settings/Match3Settings.h"
#include "match3/view/TransformBehaviour.h"

namespace rivetta::NXMatch3 {

const DestroyMatchingIslandBlinkAction::Settings& DestroyMatchingIslandBlinkAction::settings() {
  return Match3Settings::instance().Get<Settings>("destroyIslandBlinkSettings");
}

float DestroyMatchingIslandBlinkAction::Settings::BrightnessAt(float progress) const {
  // Unclamped, so the curve may overshoot: brightness 1.5 with a curve value of 2 gives 2, and a
  // curve value of 0 gives the normal 1.
  return LerpUnclamped(1, brightness, brightnessCurve.Evaluate(progress));
}

Routine DestroyMatchingIslandBlinkAction::Run() {
  const Settings& blink = settings();
  for (float time = 0; time < blink.dulationToHold;) {
    time += frame::Seconds();
    if (blink.useBlink) SetBrightness(blink.BrightnessAt(InverseLerp(0, blink.dulationToHold, time)));
    co_await nextFrame;
  }
  // The curve need not end at the normal brightness.
  if (blink.useBlink) SetBrightness(1);
  ReleaseAndDestroy();
}

void DestroyMatchingIslandBlinkAction::SetBrightness(float brightness) const {
  for (const Slot* slot : initArguments.allSlots) {
    if (TransformBehaviour* view = ChipViewIn(slot)) view->SetBrightness(brightness);
  }
}

}  // namespace rivetta::NXMatch3
