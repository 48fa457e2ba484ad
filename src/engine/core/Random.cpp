/*
 * Advances a 64-bit state and maps its 32-bit outputs to ranges, circles and spheres. Everything
 * draws through Next, so adding or reordering draws changes all later results of a seeded run.
 */
#include "engine/core/Random.h"

#include <bit>
#include <cmath>

namespace rivetta {

RandomGenerator::RandomGenerator(std::int64_t seed) : seed_(seed) {
  Next();
  state += static_cast<std::uint64_t>(seed);
  Next();
}

std::uint32_t RandomGenerator::Next() {
  const std::uint64_t old = state;
  state = old * 6364136223846793005u + 1442695040888963407u;
  return std::rotr(static_cast<std::uint32_t>((old >> 18 ^ old) >> 27), static_cast<int>(old >> 59));
}

int RandomGenerator::Range(int min, int max) {
  const std::int64_t span = std::int64_t{max} - min;
  // Keeps the high half of a 64-bit product, which stays below the span: for a span of 10, a draw
  // of 2^31 gives 5. A reversed range counts down, so Range(5, 2) gives 5, 4 or 3.
  const auto offset = static_cast<std::int64_t>(Next() * static_cast<std::uint64_t>(std::abs(span)) >> 32);
  return static_cast<int>(span < 0 ? min - offset : min + offset);
}

// A float holds 24 bits exactly, and this divisor makes 1 reachable.
float RandomGenerator::Value() { return static_cast<float>(Next() >> 8) / 0xFFFFFF; }

Vec2 RandomGenerator::InsideUnitCircle() {
  const float angle = Range(0.0f, 2 * pi);
  // The square root spreads points evenly over the area instead of crowding the centre.
  return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 RandomGenerator::OnUnitSphere() {
  const float angle = Range(0.0f, 2 * pi);
  const float z = Range(-1.0f, 1.0f);
  return {Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(1 - z * z), z};
}

Vec3 RandomGenerator::InsideUnitSphere() {
  const Vec3 direction = OnUnitSphere();
  return direction * std::cbrt(Value());
}

RandomGenerator& random::Generator() {
  static RandomGenerator generator;
  return generator;
}

}  // namespace rivetta
