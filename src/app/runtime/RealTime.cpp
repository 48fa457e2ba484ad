/*
 * Keeps two running clocks that differ only in how they treat a pause: Update laps both, while
 * OnApplicationPause restarts just the first, so the paused stretch is counted in the second
 * alone. The static getters read the stored figures through clock(), which spawns the component
 * when there is none and gives null when Spawn declines.
 */
#include "app/runtime/RealTime.h"

#include <utility>

#include "app/Application.h"
#include "app/singletons/PerRun.h"
#include "engine/platform/Platform.h"
#include "engine/scene/World.h"

namespace rivetta {
namespace {

PerRun<Handle<RealTime>> mInst;
PerRun<bool> applicationIsQuitting;

double Now() { return Platform::current().clock().secondsSinceStart(); }

// Gives the seconds since lastTime and moves lastTime up to now: 10.0 and 10.5 give 0.5. Only the
// small difference is narrowed to float.
float Lap(double& lastTime, double now) { return static_cast<float>(now - std::exchange(lastTime, now)); }

}  // namespace

float RealTime::time() { return clock() ? static_cast<float>(clock()->mRealTime) : 0; }

float RealTime::deltaTime() { return clock() ? clock()->mRealDelta : 0; }

float RealTime::deltaTimeIgnoreApplicationPause() {
  return clock() ? clock()->mRealDeltaIgnoreApplicationPause : 0;
}

DateTime RealTime::frameDateTime() {
  if (!clock()) return DateTime::UtcNow();
  std::optional<DateTime>& stored = clock()->currentFrameTime;
  // Needed only before the first Update, which from then on sets the date itself.
  if (!stored) stored = DateTime::UtcNow();
  return *stored;
}

void RealTime::Spawn() {
  if (*applicationIsQuitting || Application::current().isShuttingDown()) return;
  *mInst = World::current().persistentScene().AddRoot("_RealTime").AddComponent<RealTime>();
}

RealTime* RealTime::clock() {
  if (!*mInst) Spawn();
  return *mInst;
}

void RealTime::Awake() { mRealTime = mRealTimeIgnoreApplicationPause = Now(); }

void RealTime::Update() {
  const double now = Now();
  mRealDelta = Lap(mRealTime, now);
  mRealDeltaIgnoreApplicationPause = Lap(mRealTimeIgnoreApplicationPause, now);
  currentFrameTime = DateTime::UtcNow();
}

void RealTime::OnApplicationPause(bool) {
  mRealTime = Now();
  mRealDelta = 0;
}

// From here on Spawn makes no other clock in this run.
void RealTime::OnDestroy() { *applicationIsQuitting = true; }

}  // namespace rivetta
