// A colour with straight (not premultiplied) alpha, each channel nominally 0 to 1. White by default.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace rivetta {

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  // From 0xRRGGBB.
  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    // Shifts the wanted byte to the bottom and masks it: 0xFF8000 gives red 1, green about 0.502
    // and blue 0.
    const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xFF) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
  }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  // Tints channel by channel, alpha included; white changes nothing, and two alphas of 0.5 give
  // 0.25.
  constexpr Color operator*(Color other) const {
    return {r * other.r, g * other.g, b * other.b, a * other.a};
  }
  bool operator==(const Color&) const = default;
};

namespace colors {
inline constexpr Color white{1, 1, 1, 1}, black{0, 0, 0, 1}, clear{0, 0, 0, 0};
}

// A t outside 0 to 1 extrapolates, so channels can leave their range: 0.5 to 1 at t = 2 gives 1.5.
constexpr Color LerpUnclamped(Color from, Color to, float t) {
  return {LerpUnclamped(from.r, to.r, t), LerpUnclamped(from.g, to.g, t), LerpUnclamped(from.b, to.b, t),
          LerpUnclamped(from.a, to.a, t)};
}

constexpr Color Lerp(Color from, Color to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }

}  // namespace rivetta
