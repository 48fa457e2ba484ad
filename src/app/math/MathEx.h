// Minimum and maximum in which the second argument wins ties, and any comparison with NaN.
#pragma once

#include <cstdint>

namespace rivetta::MathEx {

constexpr int64_t Min(int64_t a, int64_t b) { return a < b ? a : b; }
constexpr int64_t Max(int64_t a, int64_t b) { return a > b ? a : b; }
constexpr float Max(float a, float b) { return a > b ? a : b; }
constexpr double Max(double a, double b) { return a > b ? a : b; }

}  // namespace rivetta::MathEx
