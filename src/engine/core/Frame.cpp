/*
 * Holds one clock for the whole program, which Advance moves and the other functions read. Until
 * the first Advance a frame has its nominal length while both times are 0.
 */
#include "engine/core/Frame.h"

#include <algorithm>

namespace rivetta::frame {
namespace {

struct Clock {
  float seconds = nominalSeconds;
  float unscaledSeconds = nominalSeconds;
  // Summed as double, so that short frames still count after hours of running.
  double time = 0;
  double unscaledTime = 0;
  std::int64_t count = 0;
  float scale = 1;
} current;

}  // namespace

float Seconds() { return current.seconds; }
float UnscaledSeconds() { return current.unscaledSeconds; }
float Time() { return static_cast<float>(current.time); }
float UnscaledTime() { return static_cast<float>(current.unscaledTime); }
std::int64_t Count() { return current.count; }
float TimeScale() { return current.scale; }
void SetTimeScale(float scale) { current.scale = scale; }

void Advance(float seconds) {
  // The cap comes before the scale: a 2 s stall counts as 1/3 s, or 2/3 s scaled at a time scale
  // of 2.
  current.unscaledSeconds = std::clamp(seconds, 0.0f, longestSeconds);
  current.seconds = current.unscaledSeconds * current.scale;
  current.unscaledTime += current.unscaledSeconds;
  current.time += current.seconds;
  ++current.count;
}

void Reset() { current = {}; }

}  // namespace rivetta::frame
