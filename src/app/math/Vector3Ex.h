// Paths through points in space.
#pragma once

#include "engine/core/Math.h"

namespace rivetta::Vector3Ex {

// The uniform Catmull-Rom segment from `p2` to `p3`; `t` is clamped to 0..1.
inline Vec3 CatmullRomLerp(Vec3 p1, Vec3 p2, Vec3 p3, Vec3 p4, float t) {
  t = Clamp01(t);
  const float t2 = t * t;
  const float t3 = t2 * t;
  return 0.5f * ((-t3 + 2 * t2 - t) * p1 + (3 * t3 - 5 * t2 + 2) * p2 + (-3 * t3 + 4 * t2 + t) * p3 +
                 (t3 - t2) * p4);
}

inline Vec3 OnGround(Vec3 v, float y = 0) { return {v.x, y, v.z}; }

}  // namespace rivetta::Vector3Ex
