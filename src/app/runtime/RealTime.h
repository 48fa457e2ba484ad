// Real time, which neither the time scale nor the cap on a frame's length affects. The clock starts on first
// use. Once it has gone, at quit, the times read 0 and the date is the present one.
#pragma once

#include <optional>

#include "engine/platform/DateTime.h"
#include "engine/scene/Component.h"

namespace rivetta {

class RealTime : public Component {
 public:
  // Seconds since start-up, as of this frame.
  static float time();
  // Seconds since the last frame, without any that the application spent paused.
  static float deltaTime();
  static float deltaTimeIgnoreApplicationPause();
  // UTC, and the same throughout a frame.
  static DateTime frameDateTime();

  static void Spawn();

 private:
  static RealTime* clock();

  void Awake() override;
  void Update() override;
  void OnApplicationPause(bool isPaused) override;
  void OnDestroy() override;

  // Doubles, so that a frame is still measured well after a day of play.
  double mRealTime = 0;
  double mRealTimeIgnoreApplicationPause = 0;
  float mRealDelta = 0;
  float mRealDeltaIgnoreApplicationPause = 0;
  std::optional<DateTime> currentFrameTime;
};

}  // namespace rivetta
