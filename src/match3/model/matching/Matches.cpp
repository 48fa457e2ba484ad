/*
 * Holds the stored connections, the islands and a map from cell to island, and recycles the
 * records between searches. Islands are passed round as pointers, so their records sit in a deque,
 * where adding at the end leaves the others in place. Connections are plain values.
 */
#include "match3/model/matching/Matches.h"

#include <algorithm>

#include "match3/model/board/Match3Board.h"
#include "match3/model/board/Slot.h"
#include "match3/model/matching/RecordPool.h"

namespace rivetta::NXMatch3 {

Island* Matches::GetIsland(IntVector2 position) const {
  return board && board->IsInBoard(position) ? islandsMap[board->Index(position)] : nullptr;
}

void Matches::Init(const Match3Board& owner) {
  board = &owner;
  // Clear works on the old map and lists, so it runs before the map takes the size of the new
  // board.
  Clear();
  islandsMap.assign(owner.slots.size(), nullptr);
}

void Matches::Clear() {
  // Only the islands of the result are on the map.
  if (!islands.empty()) std::ranges::fill(islandsMap, nullptr);
  ReturnAllToPool(connectionsList, connectionPool);
  ReturnAllToPool(islands, islandPool);
}

void Matches::SetIsland(IntVector2 position, Island* island) {
  if (board->IsInBoard(position)) islandsMap[board->Index(position)] = island;
}

Connection& Matches::NextConnectionFromPool() { return TakeFromPool(connectionsList, connectionPool); }

Island* Matches::NextIslandFromPool() {
  Island* island = nullptr;
  if (islandPool.empty()) {
    island = &islandRecords.emplace_back();
  } else {
    island = islandPool.back();
    islandPool.pop_back();
  }
  // A spare record still holds the connections and slots of its former use.
  island->Clear();
  return island;
}

void Matches::AddCopyOfConnection(const Connection& connection) {
  // The copy overwrites every field, so a recycled record needs no clearing.
  NextConnectionFromPool().CopyFrom(connection);
}

void Matches::AddIsland(Island* island) { islands.push_back(island); }

void Matches::RemoveIsland(Island* island) {
  std::erase(islands, island);
  islandPool.push_back(island);
}

void Matches::UpdateIslandOnMap(Island* island) {
  for (const Connection& connection : island->connectionsList()) {
    for (int i = 0; i < connection.length; ++i) SetIsland(connection.PositionAt(i), island);
  }
}

void Matches::RemoveIslandOnMap(Island* island) {
  for (const Slot* slot : island->allSlots()) {
    Island*& entry = islandsMap[board->Index(slot->position)];
    // An entry that names another island is left alone.
    if (entry == island) entry = nullptr;
  }
}

}  // namespace rivetta::NXMatch3
