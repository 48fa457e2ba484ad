// Vectors, rotations and blends, in 32-bit floats.
//
// Space is left-handed: x right, y up, z forward. Angles are degrees. Degenerate input has a defined
// answer: an empty range gives 0, a zero vector gives zero and a zero axis gives the identity.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <numbers>

namespace rivetta {

// `Vec3 v{}` is zero, but `Vec3 v;` is not initialised; give a Quat `noRotation`.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float pi = std::numbers::pi_v<float>;
inline constexpr float degreesToRadians = pi / 180;
inline constexpr float radiansToDegrees = 180 / pi;
inline constexpr Quat noRotation{1, 0, 0, 0};

namespace axis {
inline constexpr Vec3 right{1, 0, 0}, left{-1, 0, 0};
inline constexpr Vec3 up{0, 1, 0}, down{0, -1, 0};
inline constexpr Vec3 forward{0, 0, 1}, back{0, 0, -1};
}  // namespace axis

// Numbers

// Unlike std::clamp, tolerates min > max.
template <class T>
constexpr T Clamp(T value, T min, T max) {
  return value < min ? min : value > max ? max : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

// Zero counts as positive.
constexpr float Sign(float value) { return value >= 0 ? 1.0f : -1.0f; }

// These saturate at the ends of int, and give 0 for NaN. Rounding takes halves to the even neighbour.
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);
int TruncateToInt(float value);

float Repeat(float value, float length);
float PingPong(float value, float length);

// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);

// Blends

constexpr float LerpUnclamped(float from, float to, float t) { return from + (to - from) * t; }
inline Vec2 LerpUnclamped(Vec2 from, Vec2 to, float t) { return from + (to - from) * t; }
inline Vec3 LerpUnclamped(Vec3 from, Vec3 to, float t) { return from + (to - from) * t; }
// A normalised straight blend along the shorter way, not a spherical one.
Quat LerpUnclamped(Quat from, Quat to, float t);

constexpr float Lerp(float from, float to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }
inline Quat Lerp(Quat from, Quat to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }

constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float LerpAngle(float from, float to, float t);
float SmoothStep(float from, float to, float t);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

// Vectors. Lengths, distances, dot and cross products are GLM's.

inline float SquaredLength(Vec2 v) { return glm::dot(v, v); }
inline float SquaredLength(Vec3 v) { return glm::dot(v, v); }

// Zero for a vector shorter than 1e-5.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);

Vec3 ClampLength(Vec3 v, float maxLength);
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);
float Angle(Vec3 from, Vec3 to);

// The whole 3-D angle, with the sign of the turn about `about`.
float SignedAngle(Vec3 from, Vec3 to, Vec3 about);

// Rotations. `a * b` applies b first; `q * v` turns a vector.

Quat AngleAxis(float degrees, Vec3 about);

// Turns about z, then x, then y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) { return Euler({x, y, z}); }

// The inverse of Euler, each angle in [0, 360).
Vec3 EulerAngles(Quat rotation);

// The shortest turn that takes one direction to another.
Quat FromToRotation(Vec3 from, Vec3 to);

// Takes +z to `direction`, keeping +y as near to `up` as it can.
Quat LookRotation(Vec3 direction, Vec3 up = axis::up);

// Matrices

// Scales, then turns, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) { return matrix * Vec4(point, 1); }
inline Vec3 TransformVector(const Mat4& matrix, Vec3 vector) { return matrix * Vec4(vector, 0); }

}  // namespace rivetta
