// Draws a border around a set of cells, or a fill over it; CellShape.h describes their textures. Each call
// replaces what was drawn, so an empty set draws nothing.
#pragma once

#include <vector>

#include "match3/model/board/TilesSlotsProvider.h"
#include "match3/model/settings/SpriteSortingSettings.h"
#include "match3/view/tiles/CellShape.h"
#include "match3/view/tiles/QuadRenderer.h"

namespace rivetta::NXMatch3 {

struct LevelDefinition;

class TilesBorderRenderer : public QuadRenderer {
 public:
  // These follow `style.dontConnectDiagonalSlots`.
  void ShowBorderOnLevel(TilesSlotsProvider& cells);
  void ShowBorderOnLevel(const LevelDefinition& level);
  void ShowSlotsOnLevel(TilesSlotsProvider& cells);
  void ShowSlotsOnLevel(const LevelDefinition& level);

  void ShowBorderOnLevelConnectDiagonalSlots(TilesSlotsProvider& cells);
  void ShowBorderOnLevelDontConnectDiagonalSlots(TilesSlotsProvider& cells);
  void ShowSlotsOnLevelConnectDiagonalSlots(TilesSlotsProvider& cells);
  void ShowSlotsOnLevelDontConnectDiagonalSlots(TilesSlotsProvider& cells);

  void SetBuffersToToMesh();

  static bool IsEmptySlot(const TilesSlotsProvider& cells, IntVector2 position) {
    return !IsOccupiedSlot(cells, position);
  }
  static bool IsOccupiedSlot(const TilesSlotsProvider& cells, IntVector2 position) {
    return cells.GetSlot(position).isOccupied;
  }

  TileStyle style;
  // Kept with the template; the drawing order comes from `sortingSettings`, or from the object.
  int sortingLayerId = 0;
  int sortingOrder = 0;
  // Whether every build applies `sortingSettings`.
  bool setSortingSettings = false;
  SpriteSortingSettings sortingSettings;
  // The cells of the last build, kept in developer mode to be looked at.
  std::vector<TilesSlotsProvider::Slot> cachedProviderDebug;

 private:
  void Build(TilesSlotsProvider& cells, bool dontConnectDiagonalSlots,
             CellShape::Pieces (CellShape::*piecesOf)() const, int piecesPerCell);
};

}  // namespace rivetta::NXMatch3
