/*
 * Turns changes of activity and enabling into the lifecycle callbacks, and steps the component's
 * routines. Liveness is worked out in RefreshLiveness, which SetEnabled and Retire go through.
 */
#include "engine/scene/Component.h"

#include <algorithm>

#include "engine/core/Frame.h"
#include "engine/scene/GameObject.h"

namespace rivetta {

void Component::SetEnabled(bool enabled) {
  isEnabled_ = enabled;
  if (owner) RefreshLiveness();
}

void Component::StartRoutine(Routine routine) {
  if (!owner->activeInHierarchy()) return;
  // Marked with this frame's count, so that after the step below StepRoutines leaves it alone
  // until the next frame.
  routines.push_back({routine, frame::Count()});
  routine.Step();
}

void Component::StopRoutine(const Routine& routine) {
  std::erase_if(routines, [&](const StartedRoutine& started) { return started.routine == routine; });
}

// Any of the callbacks may change the activity again, so each step looks afresh.
void Component::RefreshLiveness() {
  const auto isActive = [this] { return owner->activeInHierarchy() && !isRetired; };
  if (isActive() && !std::exchange(hasWoken, true)) Awake();
  if (!isActive()) StopAllRoutines();

  const bool shouldBeLive = isActive() && isEnabled_;
  // The flag changes before the callback, so a nested call sees the new state. If Awake disables
  // the component, neither callback runs.
  if (std::exchange(isLive_, shouldBeLive) == shouldBeLive) return;
  shouldBeLive ? OnEnable() : OnDisable();
}

void Component::EnsureStarted() {
  if (isLive_ && !std::exchange(hasStarted, true)) Start();
}

// A step may start or stop routines, so the next one due is looked for each time.
void Component::StepRoutines() {
  if (routines.empty()) return;
  const auto isDue = [](const StartedRoutine& started) {
    return started.lastFrame != frame::Count() && !started.routine.waitsForEndOfFrame();
  };
  for (auto due = routines.begin(); (due = std::ranges::find_if(routines, isDue)) != routines.end();) {
    // Noted before the step, so each routine is found at most once a frame and the search ends.
    due->lastFrame = frame::Count();
    due->routine.Step();
  }
  std::erase_if(routines, [](const StartedRoutine& started) { return started.routine.isDone(); });
}

void Component::StepEndOfFrameRoutines() {
  // Walks a copy, since a step may change the list; the check skips a routine that an earlier step
  // stopped.
  for (auto& [routine, lastFrame] : std::vector(routines)) {
    const bool isStillStarted = std::ranges::count(routines, routine, &StartedRoutine::routine) > 0;
    if (isStillStarted && routine.waitsForEndOfFrame()) routine.Step();
  }
}

void Component::Retire() {
  if (std::exchange(isRetired, true)) return;
  // The retired flag already makes the component inactive here, so routines stop and a live one
  // gets OnDisable before OnDestroy.
  RefreshLiveness();
  if (hasWoken) OnDestroy();
}

}  // namespace rivetta
