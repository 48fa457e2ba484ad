#include "match3/model/matching/Matches.h"

#include <algorithm>

#include "match3/model/board/Match3Board.h"
#include "match3/model/board/Slot.h"

namespace rivetta::NXMatch3 {

Island* Matches::GetIsland(IntVector2 position) const {
  return board && board->IsInBoard(position) ? islandsMap[board->Index(position)] : nullptr;
}

void Matches::Init(const Match3Board& owner) {
  board = &owner;
  Clear();
  islandsMap.assign(owner.slots.size(), nullptr);
}

void Matches::Clear() {
  if (usedIslands > 0) std::ranges::fill(islandsMap, nullptr);
  usedIslands = 0;
  islands.clear();
}

void Matches::Add(const Connection& connection) {
  connectedIslands.clear();
  for (int i = 0; i < connection.length; ++i) {
    Island* island = GetIsland(connection.PositionAt(i));
    if (island && std::ranges::count(connectedIslands, island) == 0) connectedIslands.push_back(island);
  }

  Island* survivor = connectedIslands.empty() ? NewIsland() : connectedIslands.front();
  for (Island* island : connectedIslands) {
    if (island != survivor) Merge(island, survivor);
  }
  survivor->AddConnection(connection, *board);
  for (const Slot* slot : survivor->allSlots()) islandsMap[board->Index(slot->position)] = survivor;
}

Island* Matches::NewIsland() {
  if (usedIslands == islandPool.size()) islandPool.emplace_back();
  Island& island = islandPool[usedIslands++];
  island.Clear();
  return islands.emplace_back(&island);
}

void Matches::Merge(Island* absorbed, Island* survivor) {
  for (const Connection& connection : absorbed->connectionsList())
    survivor->AddConnection(connection, *board);
  for (const Slot* slot : absorbed->allSlots()) islandsMap[board->Index(slot->position)] = nullptr;
  std::erase(islands, absorbed);
}

}  // namespace rivetta::NXMatch3
