// How a record lists its fields, and an enumeration its names, once and beside the declaration.
// The lists cost nothing until Records.h reads or writes with them.
//
//   struct Settings {
//     float speed = 1;
//     Curve travelCurve;
//     RIVETTA_FIELDS(speed, travelCurve)
//   };
//
//   enum class Side { Left, Right };
//   RIVETTA_ENUM_NAMES(Side, Left, Right)
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

// In the public part of a record. A derived record lists the inherited fields too.
#define RIVETTA_FIELDS(...)                                                \
  void VisitFields(auto&& visitor) { visitor(#__VA_ARGS__, __VA_ARGS__); } \
  void VisitFields(auto&& visitor) const { visitor(#__VA_ARGS__, __VA_ARGS__); }

// In the enumeration's namespace; for a nested one, after the class.
#define RIVETTA_ENUM_NAMES(Type, ...)                                            \
  [[maybe_unused]] constexpr auto DescribeEnum(Type) {                           \
    using enum Type;                                                             \
    return ::rivetta::detail::NameValues(#__VA_ARGS__, std::array{__VA_ARGS__}); \
  }

namespace rivetta {

template <class Enum>
struct NamedValue {
  std::string_view name;
  Enum value;
};

namespace detail {

// Takes the first name off a list such as "a, b, c".
constexpr std::string_view TakeName(std::string_view& names) {
  const std::string_view name = names.substr(0, names.find(','));
  names.remove_prefix(std::min(names.find_first_not_of(", ", name.size()), names.size()));
  return name;
}

template <class Enum, std::size_t count>
constexpr auto NameValues(std::string_view names, std::array<Enum, count> values) {
  std::array<NamedValue<Enum>, count> table{};
  for (std::size_t i = 0; i < count; ++i) table[i] = {TakeName(names), values[i]};
  return table;
}

}  // namespace detail

template <class T>
concept NamedEnum = requires(T value) {
  DescribeEnum(value);
};

// Every name and value, in the order listed.
template <NamedEnum Enum>
inline constexpr auto enumValues = DescribeEnum(Enum{});

// The number, for a value that has no name.
template <NamedEnum Enum>
std::string EnumName(Enum value) {
  for (const auto& named : enumValues<Enum>) {
    if (named.value == value) return std::string(named.name);
  }
  return std::to_string(static_cast<long long>(value));
}

template <NamedEnum Enum>
std::optional<Enum> EnumFromName(std::string_view name) {
  for (const auto& named : enumValues<Enum>) {
    if (named.name == name) return named.value;
  }
  return std::nullopt;
}

}  // namespace rivetta
