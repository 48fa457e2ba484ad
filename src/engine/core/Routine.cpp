/*
 * Steps coroutines and counts the handles that share each one, destroying its frame with the last.
 * A step goes to the awaited routine first and resumes the outer one only once that has ended.
 */
#include "engine/core/Routine.h"

#include "engine/core/Frame.h"

namespace rivetta {

Routine::Routine(const Routine& other) : promise(other.promise) {
  if (promise) ++promise->references;
}

Routine::~Routine() {
  if (promise && --promise->references == 0) promise->coroutine().destroy();
}

bool Routine::Step() {
  if (isDone()) return false;
  // Resuming a coroutine that is already running is undefined, so a step from inside itself does
  // nothing.
  if (promise->isStepping) return true;

  // From here on `this` may be replaced or destroyed.
  const Routine running = *this;
  promise_type& state = *running.promise;
  state.isStepping = true;
  state.wantsEndOfFrame = false;
  if (!state.awaited.StepOrClear()) state.coroutine().resume();
  state.isStepping = false;
  return !running.isDone();
}

bool Routine::StepOrClear() {
  Routine running = *this;
  if (running.Step()) return true;
  // The step may have stored another routine here, which must be kept.
  if (*this == running) *this = {};
  return false;
}

bool Routine::isDone() const { return !promise || promise->coroutine().done(); }

bool Routine::waitsForEndOfFrame() const {
  return promise && (promise->wantsEndOfFrame || promise->awaited.waitsForEndOfFrame());
}

Routine WaitSeconds(float seconds) {
  for (float time = 0; time < seconds; time += frame::Seconds()) co_await nextFrame;
}

}  // namespace rivetta
