// Bezier curves, and the easing presets that are made of them.
#pragma once

#include "engine/core/Math.h"
#include "engine/data/Fields.h"

namespace rivetta::NXMath {

struct FloatRange {
  float min = 0;
  float max = 0;

  float Clamp(float value) const { return rivetta::Clamp(value, min, max); }

  RIVETTA_FIELDS(min, max)
};

// `t` is clamped to 0..1.
inline Vec2 CubicBezier(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
  t = Clamp01(t);
  const float u = 1 - t;
  return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

// From (0, 0) to (1, 1).
struct CssCubicBezier {
  constexpr CssCubicBezier() = default;
  constexpr CssCubicBezier(float x1, float y1, float x2, float y2) : p1(x1, y1), p2(x2, y2) {}

  // Unlike in CSS, `t` is the curve's own parameter and not its x. The animations are tuned to that.
  float Eval(float t) const { return CubicBezier({0, 0}, p1, p2, {1, 1}, t).y; }

  Vec2 p1{0, 0};
  Vec2 p2{0, 0};

  RIVETTA_FIELDS(p1, p2)
};

namespace Ease {
inline constexpr CssCubicBezier Linear{0.5f, 0.5f, 0.5f, 0.5f};
inline constexpr CssCubicBezier EaseInSine{0.47f, 0, 0.745f, 0.715f};
inline constexpr CssCubicBezier EaseOutSine{0.39f, 0.575f, 0.565f, 1};
inline constexpr CssCubicBezier EaseInOutSine{0.445f, 0.05f, 0.55f, 0.95f};
inline constexpr CssCubicBezier EaseInCubic{0.55f, 0.055f, 0.675f, 0.19f};
inline constexpr CssCubicBezier EaseOutCubic{0.215f, 0.61f, 0.355f, 1};
inline constexpr CssCubicBezier EaseInOutCubic{0.645f, 0.045f, 0.355f, 1};
}  // namespace Ease

}  // namespace rivetta::NXMath
