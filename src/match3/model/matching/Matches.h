// The result of one finder's last search. Its islands and connections are recycled by that finder's
// next search.
#pragma once

#include <deque>
#include <vector>

#include "match3/model/matching/Island.h"

namespace rivetta::NXMatch3 {

class Match3Board;

class Matches {
 public:
  std::vector<Island*> islands;             // in order of creation
  std::vector<Connection> connectionsList;  // every stored connection, in the order found

  int MatchesCount() const { return static_cast<int>(islands.size()); }
  // Null where no island covers the position, also off the board.
  Island* GetIsland(IntVector2 position) const;

 private:
  friend class FindMatches;

  void Init(const Match3Board& owner);
  // Empties the map and both lists; their records become spare.
  void Clear();
  void SetIsland(IntVector2 position, Island* island);
  // A spare record, or a new one; the caller fills it.
  Connection& NextConnectionFromPool();
  // A spare record, or a new one, cleared.
  Island* NextIslandFromPool();
  void AddCopyOfConnection(const Connection& connection);
  void AddIsland(Island* island);
  // Takes the island out of the result and makes it spare.
  void RemoveIsland(Island* island);
  // Points the cells of all the island's connections at it.
  void UpdateIslandOnMap(Island* island);
  // Clears the entries that still point at the island.
  void RemoveIslandOnMap(Island* island);

  const Match3Board* board = nullptr;
  std::vector<Island*> islandsMap;
  std::vector<Connection> connectionPool;
  std::deque<Island> islandRecords;  // every island record; they never move
  std::vector<Island*> islandPool;
};

}  // namespace rivetta::NXMatch3
