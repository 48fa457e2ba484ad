// A board as the colouring sees it: which cells want a colour, which have one, and which can move.
// It is built from a level before any chip exists, or from a running game for a shuffle.
#pragma once

#include <vector>

#include "match3/model/IntVector2.h"
#include "match3/model/ItemColor.h"
#include "match3/model/level/WallSettings.h"

namespace rivetta::NXMatch3 {

class Match3Game;
struct LevelDefinition;

class ColouringBoard {
 public:
  struct RepresentationSlot {
    IntVector2 position;
    ItemColor itemColor = ItemColor::Red;
    bool needsToBeGenerated = false;
    bool isGenerated = false;
    bool isFormingColorMatchesSuspended = false;
    bool canMove = false;
    bool isOutOfPlayArea = false;
    bool isPositionInEmptyNeighbourhoodAtStart = false;  // so any colour is safe for it
    WallSettings walls;

    bool canFormColorMatches() const {
      return !isFormingColorMatchesSuspended && !isOutOfPlayArea && (!needsToBeGenerated || isGenerated);
    }
    bool IsBlockedTo(const RepresentationSlot& other) const {
      return walls.IsBlocked(other.position - position) || other.walls.IsBlocked(position - other.position);
    }
    void Paint(ItemColor color) {
      itemColor = color;
      isGenerated = true;
    }
  };

  IntVector2 size;
  std::vector<RepresentationSlot> slots;  // row by row

  void Init(const LevelDefinition& level);
  // Chips that carry a flower keep their colour unless generateFlowerChips is set.
  void Init(const Match3Game* game, bool generateFlowerChips);

  // Null off the board.
  RepresentationSlot* GetSlot(IntVector2 position);
  const RepresentationSlot* GetSlot(IntVector2 position) const;

  // Those of the colours that would complete no line and no square at the position.
  std::vector<ItemColor> SafeColors(IntVector2 position, std::vector<ItemColor> colors) const;

 private:
  void Reset(IntVector2 newSize);
};

}  // namespace rivetta::NXMatch3
