/*
 * Drives an action by stepping its coroutine, and supplies timed phases that a Run can wait on.
 * OnUpdate stores the step's time in deltaTime before stepping, and the phases read it afresh
 * after each wait.
 */
#include "match3/game/actions/RoutineAction.h"

#include "engine/core/Curve.h"
#include "match3/view/PhaseClock.h"
#include "match3/view/TransformBehaviour.h"

namespace rivetta::NXMatch3 {

void RoutineAction::OnUpdate(float stepSeconds) {
  deltaTime = stepSeconds;
  // Run is first called here, not at construction, so the action can be set up beforehand.
  if (!routine) routine = Run();
  if (!routine.Step()) isAlive = false;
}

Routine RoutineAction::Together(Routine first, Routine second) {
  for (;;) {
    // Both are stepped before either result is tested; a short-circuit would stall the second
    // while the first runs.
    const bool isFirstRunning = first.Step();
    const bool isSecondRunning = second.Step();
    if (!isFirstRunning && !isSecondRunning) co_return;
    co_await nextFrame;
  }
}

Routine RoutineAction::Wait(float duration) {
  for (float time = 0; time < duration;) {
    time += deltaTime;
    co_await nextFrame;
  }
}

// The coroutine keeps the pointer, not the curve, so the curve must outlive the phase.
Routine RoutineAction::Scale(Handle<TransformBehaviour> view, Vec3 from, Vec3 to, float duration,
                             const Curve* curve) {
  for (PhaseClock phase(duration); phase.Advance(deltaTime);) {
    if (view) view->SetLocalScale(LerpUnclamped(from, to, curve->Evaluate(phase.progress())));
    co_await nextFrame;
  }
}

Routine RoutineAction::Move(Handle<TransformBehaviour> view, Vec3 from, Vec3 to, float duration,
                            const Curve* curve) {
  for (PhaseClock phase(duration); phase.Advance(deltaTime);) {
    if (view) view->SetLocalPosition(LerpUnclamped(from, to, curve->Evaluate(phase.progress())));
    co_await nextFrame;
  }
}

}  // namespace rivetta::NXMatch3
