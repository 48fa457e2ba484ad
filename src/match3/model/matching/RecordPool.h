// The searches of a move fill lists of small records many times a second. Records put back keep the room
// they grew, and the next search takes them again before it makes any new one.
#pragma once

#include <iterator>
#include <utility>
#include <vector>

namespace rivetta {

// The caller sets every field of what it takes, since a record put back keeps its last values.
template <class T>
T& TakeFromPool(std::vector<T>& inUse, std::vector<T>& pool) {
  if (pool.empty()) return inUse.emplace_back();
  inUse.push_back(std::move(pool.back()));
  pool.pop_back();
  return inUse.back();
}

template <class T>
void ReturnAllToPool(std::vector<T>& inUse, std::vector<T>& pool) {
  pool.insert(pool.end(), std::make_move_iterator(inUse.begin()), std::make_move_iterator(inUse.end()));
  inUse.clear();
}

}  // namespace rivetta
