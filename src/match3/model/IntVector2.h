// The coordinate of a cell, or a step between cells. x grows to the right, y upwards: row 0 is the
// bottom row of a board.
#pragma once

#include <array>
#include <string>

#include "engine/core/Math.h"
#include "engine/data/Fields.h"

namespace rivetta {
class Json;
class ReadContext;
}  // namespace rivetta

namespace rivetta::NXMatch3 {

struct IntVector2 {
  int x = 0;
  int y = 0;
  RIVETTA_FIELDS(x, y)

  static const IntVector2 zero, right, left, up, down;
  static const std::array<IntVector2, 4> upDownLeftRight;
  static const std::array<IntVector2, 2> upDown, leftRight;

  // Exchanges x and y; this mirrors, it does not rotate.
  constexpr IntVector2 orthogonal() const { return {y, x}; }
  Vec3 ToVector3() const { return {static_cast<float>(x), static_cast<float>(y), 0.0f}; }
  std::string ToString() const { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; }

  constexpr IntVector2 operator+(IntVector2 other) const { return {x + other.x, y + other.y}; }
  constexpr IntVector2 operator-(IntVector2 other) const { return {x - other.x, y - other.y}; }
  constexpr IntVector2 operator-() const { return {-x, -y}; }
  constexpr IntVector2 operator*(int factor) const { return {x * factor, y * factor}; }
  friend constexpr IntVector2 operator*(int factor, IntVector2 vector) { return vector * factor; }
  constexpr IntVector2& operator+=(IntVector2 other) { return *this = *this + other; }
  constexpr IntVector2& operator-=(IntVector2 other) { return *this = *this - other; }
  constexpr bool operator==(const IntVector2&) const = default;
};

// In data it is {"x", "y"} or, shorter, [x, y].
void ReadValue(const Json& json, IntVector2& value, const ReadContext& at);

inline constexpr IntVector2 IntVector2::zero{0, 0};
inline constexpr IntVector2 IntVector2::right{1, 0};
inline constexpr IntVector2 IntVector2::left{-1, 0};
inline constexpr IntVector2 IntVector2::up{0, 1};
inline constexpr IntVector2 IntVector2::down{0, -1};
inline constexpr std::array<IntVector2, 4> IntVector2::upDownLeftRight{up, down, left, right};
inline constexpr std::array<IntVector2, 2> IntVector2::upDown{up, down};
inline constexpr std::array<IntVector2, 2> IntVector2::leftRight{left, right};

}  // namespace rivetta::NXMatch3
