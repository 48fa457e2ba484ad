// The clock of one timed phase of a routine.
//
// Advance always allows one step, and then goes on while it is short of its duration, so the last progress
// that it shows is 1. A phase of no duration shows progress 0, once.
//
//   for (PhaseClock phase(duration); phase.Advance(deltaTime);) { ...; co_await nextFrame; }
#pragma once

#include "engine/core/Math.h"

namespace rivetta::NXMatch3 {

class PhaseClock {
 public:
  explicit PhaseClock(float duration) : duration(duration) {}

  bool Advance(float deltaTime) {
    if (hasStarted && clock >= duration) return false;
    hasStarted = true;
    clock += deltaTime;
    return true;
  }
  // The other form: one step more when the clock lands exactly on the duration.
  bool AdvanceThroughEnd(float deltaTime) {
    if (clock > duration) return false;
    clock += deltaTime;
    return true;
  }
  float progress() const { return InverseLerp(0, duration, clock); }

 private:
  float duration;
  float clock = 0;
  bool hasStarted = false;
};

}  // namespace rivetta::NXMatch3
