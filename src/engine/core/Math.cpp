/*
 * Rounds, wraps and blends numbers, and builds vector and rotation operations on GLM, without
 * keeping any state. The roundings all end in TruncateToInt, and the angle blends rest on Repeat
 * through DeltaAngle. Normalized returns an exact zero for a vector too short to have a direction,
 * and AngleAxis and LookRotation compare against that zero to choose their fallback.
 */
#include "engine/core/Math.h"

#include <cmath>
#include <limits>

namespace rivetta {
namespace {

constexpr float shortestDirection = 1e-5f;

template <class Vector>
Vector NormalizedOrZero(Vector v) {
  const float length = glm::length(v);
  return length > shortestDirection ? v / length : Vector(0);
}

}  // namespace

int TruncateToInt(float value) {
  using Limits = std::numeric_limits<int>;
  if (std::isnan(value)) return 0;
  // The clamp is done in double because a float cannot hold the largest int: it would round up to
  // 2147483648, which no longer converts. NaN has to go before this, as a clamp lets it through.
  return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int RoundToInt(float value) { return TruncateToInt(std::nearbyint(value)); }
int FloorToInt(float value) { return TruncateToInt(std::floor(value)); }
int CeilToInt(float value) { return TruncateToInt(std::ceil(value)); }

float Repeat(float value, float length) {
  // Floor makes negative values wrap upwards: -30 with length 360 gives -30 + 360 = 330. The clamp
  // catches rounding at the ends, so the result can equal `length`.
  return length == 0 ? 0 : Clamp(value - std::floor(value / length) * length, 0.0f, length);
}

// For value 5 and length 3, Repeat gives 5 within 6, and 3 - |5 - 3| = 1.
float PingPong(float value, float length) { return length - std::abs(Repeat(value, 2 * length) - length); }

float DeltaAngle(float from, float to) {
  const float turn = Repeat(to - from, 360);
  // From 10 to 350 the wrapped turn is 340, which becomes -20.
  return turn > 180 ? turn - 360 : turn;
}

Quat LerpUnclamped(Quat from, Quat to, float t) {
  // A quaternion and its negative are the same rotation; a negative dot product means that the
  // blend would go the long way round.
  if (glm::dot(from, to) < 0) to = -to;
  return glm::normalize(from * (1 - t) + to * t);
}

float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  const float distance = glm::distance(from, to);
  // The zero test matters for a negative maxStep, where equal points would otherwise divide by
  // zero.
  return distance <= maxStep || distance == 0 ? to : from + (to - from) / distance * maxStep;
}

Vec2 Normalized(Vec2 v) { return NormalizedOrZero(v); }
Vec3 Normalized(Vec3 v) { return NormalizedOrZero(v); }

Vec3 ClampLength(Vec3 v, float maxLength) {
  return SquaredLength(v) > maxLength * maxLength ? Normalized(v) * maxLength : v;
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
  const Vec3 unit = Normalized(normal);
  return v - unit * glm::dot(v, unit);
}

float Angle(Vec3 from, Vec3 to) {
  const float lengths = std::sqrt(SquaredLength(from) * SquaredLength(to));
  if (lengths < 1e-15f) return 0;
  // Rounding can push the cosine just past 1, where acos gives NaN.
  return std::acos(Clamp(glm::dot(from, to) / lengths, -1.0f, 1.0f)) * radiansToDegrees;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 about) {
  return Angle(from, to) * Sign(glm::dot(about, glm::cross(from, to)));
}

Quat AngleAxis(float degrees, Vec3 about) {
  const Vec3 unit = Normalized(about);
  return unit == Vec3(0) ? noRotation : glm::angleAxis(degrees * degreesToRadians, unit);
}

Quat Euler(Vec3 degrees) {
  return AngleAxis(degrees.y, axis::up) * AngleAxis(degrees.x, axis::right) *
         AngleAxis(degrees.z, axis::forward);
}

Vec3 EulerAngles(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  const float cosX = std::hypot(m[2].x, m[2].z);
  // The third column is the turned forward axis, whose horizontal length is |cos x|. So x is found
  // between -90 and 90, and Euler(100, 0, 0) comes back as the equal rotation (80, 180, 180).
  Vec3 radians{std::atan2(-m[2].y, cosX), std::atan2(m[2].x, m[2].z), std::atan2(m[0].y, m[1].y)};
  // Looking straight up or down, y and z turn about the same line; y takes all of it.
  if (cosX < 1e-4f) radians = {radians.x, std::atan2(-m[0].z, m[0].x), 0};

  const auto wrap = [](float angle) { return std::fmod(angle * radiansToDegrees + 360, 360.0f); };
  return {wrap(radians.x), wrap(radians.y), wrap(radians.z)};
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  from = Normalized(from);
  to = Normalized(to);
  const float cosine = glm::dot(from, to);
  // Normalising (1 + cosine, cross product) halves the angle without trigonometry. For opposite
  // directions both parts vanish, so a half turn about some perpendicular axis is built instead.
  if (cosine > -0.999999f) return glm::normalize(Quat(1 + cosine, glm::cross(from, to)));

  // The helper axis must not be parallel to `from`, or the cross product would be zero.
  const Vec3 across = std::abs(from.x) < 0.9f ? axis::right : axis::up;
  return AngleAxis(180, glm::cross(from, across));
}

Quat LookRotation(Vec3 direction, Vec3 up) {
  const Vec3 forward = Normalized(direction);
  const Vec3 right = Normalized(glm::cross(Normalized(up), forward));
  // With `direction` along `up`, or either of them zero, there is no sideways axis to fix the
  // roll.
  if (right == Vec3(0)) return FromToRotation(axis::forward, forward);
  return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 turn = glm::mat3_cast(rotation);
  return {Vec4(turn[0] * scale.x, 0), Vec4(turn[1] * scale.y, 0), Vec4(turn[2] * scale.z, 0),
          Vec4(position, 1)};
}

}  // namespace rivetta
