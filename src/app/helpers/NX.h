// Small helpers for lists, enumerations and scroll views.
#pragma once

#include <iterator>
#include <optional>
#include <ranges>
#include <string_view>
#include <vector>

#include "app/helpers/NXUtil.h"
#include "engine/data/Fields.h"

namespace rivetta {

class ScrollView;

namespace NX {

using NXUtil::HasText;
using NXUtil::Hide;
using NXUtil::SetActive;
using NXUtil::Show;
using NXUtil::UpdateEnumerator;

bool IsIndexValid(int index, const std::ranges::sized_range auto& list) {
  return index >= 0 && index < std::ssize(list);
}
bool IsListEmpty(const std::ranges::range auto& list) { return std::ranges::empty(list); }
bool IsAnyNull(const auto& a, const auto& b) { return !a || !b; }

template <class T>
T Get(const std::vector<T>& list, int index, std::type_identity_t<T> fallback = {}) {
  return IsIndexValid(index, list) ? list[index] : fallback;
}

template <class T>
T Last(const std::vector<T>& list) {
  return list.empty() ? T{} : list.back();
}

// None for a text that names no value.
template <NamedEnum Enum>
std::optional<Enum> EnumFromObject(std::string_view name) {
  return EnumFromName<Enum>(name);
}

template <NamedEnum Enum>
Enum EnumToObject(int value) {
  return static_cast<Enum>(value);
}

template <NamedEnum Enum>
std::vector<Enum> GetEnumArray() {
  const auto values = enumValues<Enum> | std::views::transform(&NamedValue<Enum>::value);
  return {values.begin(), values.end()};
}

// Stops the view, and scrolls it up or down to bring `item` as near to its middle as it can.
void CenterVertical(ScrollView* scroll, ObjectRef item);

}  // namespace NX

namespace NXConstants {

using NXUtil::IsEmptyList;
// True for none, too.
bool IsEmptyList(const std::ranges::range auto* list) { return !list || std::ranges::empty(*list); }

// -1 for an empty list, but 0 for none.
int LastIndex(const std::ranges::sized_range auto& list) { return static_cast<int>(std::ssize(list)) - 1; }
int LastIndex(const std::ranges::sized_range auto* list) { return list ? LastIndex(*list) : 0; }

}  // namespace NXConstants
}  // namespace rivetta
