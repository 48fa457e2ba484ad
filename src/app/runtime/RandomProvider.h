// The random source of a board: the engine's generator, behind calls that a test can override. A seed replays
// a level exactly, as long as nothing else draws from that generator in between.
#pragma once

#include "engine/core/Random.h"

namespace rivetta {

class RandomProvider {
 public:
  virtual ~RandomProvider() = default;

  virtual int seed() const { return static_cast<int>(random::Generator().seed()); }
  virtual void SetSeed(int value) {
    random::Seed(value);
    internalSeed = value;
  }
  virtual void Init() { internalSeed = seed(); }

  // Both ends are possible.
  virtual float Range(float min, float max) { return random::Range(min, max); }
  // Never `max`.
  virtual int Range(int min, int max) { return random::Range(min, max); }

  int internalSeed = 0;
};

}  // namespace rivetta
