// Seedable randomness that repeats on every toolchain: PCG32, with range mappings of our own.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace rivetta {

class RandomGenerator {
 public:
  explicit RandomGenerator(std::int64_t seed = 0);

  // What it was started with.
  std::int64_t seed() const { return seed_; }

  std::uint32_t Next();

  // From min up to but without max; min for an empty range. Always takes one draw.
  int Range(int min, int max);

  // From min to max, both included.
  float Range(float min, float max) { return LerpUnclamped(min, max, Value()); }
  float Value();

  Vec2 InsideUnitCircle();
  Vec3 OnUnitSphere();
  Vec3 InsideUnitSphere();

 private:
  std::int64_t seed_;
  std::uint64_t state = 0;
};

// The generator that decides the game. What is only for show draws from one of its own, so that a seeded
// run is the same with and without views.
namespace random {

RandomGenerator& Generator();

inline void Seed(std::int64_t seed) { Generator() = RandomGenerator(seed); }
inline int Range(int min, int max) { return Generator().Range(min, max); }
inline float Range(float min, float max) { return Generator().Range(min, max); }
inline float Value() { return Generator().Value(); }

}  // namespace random
}  // namespace rivetta
