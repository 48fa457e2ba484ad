/*
 * Steps a flight's coroutine once per update and supplies the timed phases it is built from.
 * OnUpdate stores the step time first, because the phases read deltaTime whenever they resume. The
 * routine is created on the first update, so DoAnimation sees whatever was set up before then.
 */
#include "match3/view/flights/FlightAction.h"

#include "match3/view/TransformBehaviour.h"

namespace rivetta::NXMatch3 {

void FlightAction::OnUpdate(float stepTime) {
  deltaTime = stepTime;
  if (!animationEnum) animationEnum = DoAnimation();
  animationEnum.Step();
}

Routine FlightAction::Together(Routine first, Routine second) {
  for (;;) {
    // Both are stepped before either result is tested, so the longer one keeps its pace after the
    // other has finished.
    const bool isFirstRunning = first.Step();
    const bool isSecondRunning = second.Step();
    if (!isFirstRunning && !isSecondRunning) co_return;
    co_await nextFrame;
  }
}

Routine FlightAction::Wait(float duration) {
  if (duration <= 0) co_return;
  for (PhaseClock phase(duration); phase.Advance(deltaTime);) co_await nextFrame;
}

Routine FlightAction::Scale(Handle<TransformBehaviour> view, Vec3 from, Vec3 to, float duration,
                            const Curve* curve) {
  for (PhaseClock phase(duration); phase.Advance(deltaTime);) {
    if (view) view->SetLocalScale(LerpUnclamped(from, to, curve->Evaluate(phase.progress())));
    co_await nextFrame;
  }
}

Routine FlightAction::Move(Handle<TransformBehaviour> view, Vec3 from, Vec3 to, float duration,
                           const Curve* curve) {
  for (PhaseClock phase(duration); phase.Advance(deltaTime);) {
    if (view) view->SetLocalPosition(LerpUnclamped(from, to, curve->Evaluate(phase.progress())));
    co_await nextFrame;
  }
}

}  // namespace rivetta::NXMatch3
