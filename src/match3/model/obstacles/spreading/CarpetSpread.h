// Which cells of a board are carpeted.
//
// Carpet spreads into the cells cleared by a match or a powerup that touched some, and is never
// taken up again. Belt cells take no part.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "match3/model/IntVector2.h"

namespace rivetta::NXMatch3 {

class CarpetSpreadBehaviour;
class Match3Game;
class Match3Goals;
struct LevelDefinition;

class CarpetSpread {
 public:
  struct SlotData {
    bool isCarpetSuspended() const { return !isCarpetPossible; }
    bool isWaitingForCarpet() const { return isCarpetPossible && !hasCarpet; }

    IntVector2 position{};
    bool hasCarpet = false;
    // False for the cells that were carpeted from the start.
    bool isCarpetPossible = false;
  };

  void Init(Match3Game* owner, const LevelDefinition& level);

  // Whether the level has any carpet at all.
  bool isCarpetPossible() const { return slotsWithCarpet > 0; }
  bool HasCarpet(IntVector2 position) const;
  bool IsPossibleToAddCarpet(IntVector2 position) const;

  // Carpets a cell during play and counts it for the goal.
  void AddCarpetFromGame(IntVector2 position);
  void AddToGoalsAtStart(Match3Goals& goals) const;
  void RefreshVisually();

  // Indexed like the board's cells.
  std::vector<SlotData> slots;

 private:
  // -1 outside the board.
  int IndexOf(IntVector2 position) const;
  void AddCarpetToSlot(SlotData& data);

  int slotsWithCarpet = 0;
  Handle<CarpetSpreadBehaviour> carpetBehaviour;
  Match3Game* game = nullptr;
};

}  // namespace rivetta::NXMatch3
