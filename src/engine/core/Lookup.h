// Looking things up in short lists, where finding nothing is an ordinary answer.
#pragma once

#include <algorithm>
#include <iterator>

namespace rivetta {

// The first element whose `key` equals `wanted`, or null.
auto* FindBy(auto& list, const auto& wanted, auto key) {
  const auto found = std::ranges::find(list, wanted, key);
  return found == std::ranges::end(list) ? nullptr : &*found;
}

// Null for an index outside the list.
auto* ElementAt(auto& list, int index) {
  return index >= 0 && index < std::ssize(list) ? &list[index] : nullptr;
}

}  // namespace rivetta
