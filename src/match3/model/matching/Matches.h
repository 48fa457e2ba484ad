// The result of one finder's last search. Its islands are recycled by that finder's next search.
#pragma once

#include <deque>
#include <vector>

#include "match3/model/matching/Island.h"

namespace rivetta::NXMatch3 {

class Match3Board;

class Matches {
 public:
  std::vector<Island*> islands;  // in order of creation

  int MatchesCount() const { return static_cast<int>(islands.size()); }
  // Null where no island covers the position, also off the board.
  Island* GetIsland(IntVector2 position) const;

 private:
  friend class FindMatches;

  void Init(const Match3Board& owner);
  void Clear();
  // Starts an island, or joins all those that the connection touches into the first.
  void Add(const Connection& connection);
  Island* NewIsland();
  void Merge(Island* absorbed, Island* survivor);

  const Match3Board* board = nullptr;
  std::vector<Island*> islandsMap;
  std::deque<Island> islandPool;
  std::size_t usedIslands = 0;
  std::vector<Island*> connectedIslands;
};

}  // namespace rivetta::NXMatch3
