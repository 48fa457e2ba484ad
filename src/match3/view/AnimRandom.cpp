/*
 * Turns draws from one shared generator into floats or integers in a range.
 */
#include "match3/view/AnimRandom.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>

#include "engine/core/Math.h"

namespace rivetta::NXMatch3 {
namespace {

float DrawFraction() {
  static std::minstd_rand random(static_cast<std::minstd_rand::result_type>(
      std::chrono::system_clock::now().time_since_epoch().count()));
  // The lowest draw gives 0 and the highest falls just short of 1, before narrowing.
  constexpr double span = std::minstd_rand::max() - std::minstd_rand::min() + 1.0;
  return static_cast<float>(static_cast<double>(random() - std::minstd_rand::min()) / span);
}

}  // namespace

float AnimRandom::Range(float min, float max) { return Lerp(min, max, DrawFraction()); }

int AnimRandom::Range(int min, int max) { return IntegerAt(min, max, DrawFraction()); }

int AnimRandom::IntegerAt(int min, int max, float fraction) {
  // From 2 to 5, a fraction of 0.5 gives 3.5 and so 3, while 1 gives 5, which is cut to 4. Floor
  // keeps negative ranges even, where a bare cast would round towards zero.
  const int value =
      static_cast<int>(std::floor(Lerp(static_cast<float>(min), static_cast<float>(max), fraction)));
  // A draw just below 1 rounds up to 1 when it is narrowed to a float.
  return min < max ? std::min(value, max - 1) : value;
}

}  // namespace rivetta::NXMatch3
