// Look-ups in the lists of a saved record whose entries go by name. The first of a name counts.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace rivetta {

template <class Entry>
Entry* FindNamed(std::vector<Entry>& entries, std::string_view name) {
  const auto found = std::ranges::find_if(entries, [name](const Entry& entry) { return entry.name == name; });
  return found == entries.end() ? nullptr : &*found;
}

// Has `owner` save the record when the entry had to be added.
template <class Entry>
Entry& FindOrAddNamed(std::vector<Entry>& entries, std::string_view name, const auto& owner) {
  if (Entry* found = FindNamed(entries, name)) return *found;
  entries.push_back({.name = std::string(name)});
  owner.Save();
  return entries.back();
}

}  // namespace rivetta
