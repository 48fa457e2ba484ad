/*
 * Answers which cells are occupied from one of two sources: a level's own cells, looked up at each
 * call, or a list that its owner fills.
 */
#include "match3/model/board/TilesSlotsProvider.h"

#include <algorithm>

#include "match3/game/Match3Game.h"
#include "match3/model/level/LevelDefinition.h"

namespace rivetta::NXMatch3 {
namespace {

// A grid of 9 by 7 with a slot size of 2 starts at (-9, -7), which puts its centre at the origin.
Vec2 LowerLeftCorner(int width, int height, float slotSize) { return -Vec2(width, height) * slotSize * 0.5f; }

}  // namespace

int LevelDefinitionTilesSlotsProvider::MaxSlots() const { return level.size.width * level.size.height; }

Vec2 LevelDefinitionTilesSlotsProvider::StartPosition(float slotSize) const {
  return LowerLeftCorner(level.size.width, level.size.height, slotSize);
}

TilesSlotsProvider::Slot LevelDefinitionTilesSlotsProvider::GetSlot(IntVector2 position) const {
  const SlotDefinition* cell = level.GetSlot(position);
  return {position, cell && cell->isPlayingSpace()};
}

// Rebuilds the one shared list, so a reference kept from an earlier call shows the new contents
// and its iterators are no longer valid.
const std::vector<TilesSlotsProvider::Slot>& LevelDefinitionTilesSlotsProvider::GetAllSlots() {
  allSlots.clear();
  for (const SlotDefinition& cell : level.slots) allSlots.push_back({cell.position, cell.isPlayingSpace()});
  return allSlots;
}

bool ListSlotsProvider::ContainsPosition(IntVector2 position) const {
  return std::ranges::count(allSlots, position, &Slot::position) > 0;
}

Vec2 ListSlotsProvider::StartPosition(float slotSize) const {
  // Init must have supplied a game with a board before this is called.
  return LowerLeftCorner(game->board->size.x, game->board->size.y, slotSize);
}

TilesSlotsProvider::Slot ListSlotsProvider::GetSlot(IntVector2 position) const {
  const auto listed = std::ranges::find(allSlots, position, &Slot::position);
  // A position that is not listed is reported as an empty cell, not as an error.
  return listed != allSlots.end() ? *listed : Slot{position};
}

}  // namespace rivetta::NXMatch3
