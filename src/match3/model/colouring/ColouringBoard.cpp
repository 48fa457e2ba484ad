/*
 * Builds a grid of cells from a level definition or a running game, and tells which colours a cell
 * can take without completing a match. Both Init methods reset the grid with every cell out of
 * play and then open those that exist. SafeColors compares the neighbours' colours pattern by
 * pattern; cells that cannot form matches, such as those still awaiting a colour, are ignored, so
 * its answer changes as cells are painted.
 */
#include "match3/model/colouring/ColouringBoard.h"

#include <algorithm>
#include <optional>
#include <span>
#include <utility>

#include "match3/game/Match3Game.h"
#include "match3/model/board/Slot.h"
#include "match3/model/chips/Chip.h"
#include "match3/model/level/LevelDefinition.h"

namespace rivetta::NXMatch3 {
namespace {

// The cells that would be a match together with the cell at (0, 0).
constexpr IntVector2 linePatterns[][2] = {{{-1, 0}, {1, 0}},  {{0, 1}, {0, -1}},  {{0, 1}, {0, 2}},
                                          {{0, -1}, {0, -2}}, {{-1, 0}, {-2, 0}}, {{1, 0}, {2, 0}}};
// One square for each corner that (0, 0) can take.
constexpr IntVector2 squarePatterns[][3] = {{{0, 1}, {1, 0}, {1, 1}},
                                            {{0, 1}, {-1, 0}, {-1, 1}},
                                            {{0, -1}, {1, 0}, {1, -1}},
                                            {{0, -1}, {-1, 0}, {-1, -1}}};

// Answers nothing if one of the cells is off the board, cannot match or differs in colour from the
// others.
std::optional<ItemColor> CommonColor(const ColouringBoard& board, IntVector2 origin,
                                     std::span<const IntVector2> offsets) {
  std::optional<ItemColor> color;
  for (IntVector2 offset : offsets) {
    const auto* cell = board.GetSlot(origin + offset);
    if (!cell || !cell->canFormColorMatches() || (color && cell->itemColor != color)) return std::nullopt;
    color = cell->itemColor;
  }
  return color;
}

}  // namespace

void ColouringBoard::Reset(IntVector2 newSize) {
  size = newSize;
  slots.clear();
  for (int y = 0; y < size.y; ++y) {
    // GetSlot relies on this order: on a board 9 wide, (2, 1) is at 2 + 1 * 9 = 11.
    for (int x = 0; x < size.x; ++x) slots.push_back({.position = {x, y}, .isOutOfPlayArea = true});
  }
}

void ColouringBoard::Init(const LevelDefinition& level) {
  Reset({level.size.width, level.size.height});
  for (RepresentationSlot& cell : slots) {
    const SlotDefinition* definition = level.GetSlot(cell.position);
    if (!definition || !definition->isPlayingSpace()) continue;
    cell.isOutOfPlayArea = false;
    cell.itemColor = definition->itemColor;
    cell.needsToBeGenerated = definition->needsToBeGenerated();
    cell.isFormingColorMatchesSuspended = definition->isFormingMatchesSuspended(level);
    cell.canMove = !definition->isMoveSuspended(level);
    cell.walls = definition->wallSettings;
  }
}

void ColouringBoard::Init(const Match3Game* game, bool generateFlowerChips) {
  Reset(game->board->size);
  for (RepresentationSlot& cell : slots) {
    const Slot* slot = game->GetSlot(cell.position);
    if (!slot) continue;
    const Chip* chip = slot->chip();
    cell.isOutOfPlayArea = false;
    // A cell without a chip is not coloured anew either, as needsToBeGenerated stays false.
    cell.itemColor = chip ? chip->itemColor : ItemColor::Unknown;
    cell.needsToBeGenerated =
        chip && chip->chipType == ChipType::Chip && (generateFlowerChips || !chip->hasGrowingElement);
    // A chip answers for its cell; the slot is asked only when there is none.
    cell.isFormingColorMatchesSuspended =
        chip ? !chip->canFormColorMatches() : slot->isSlotMatchingSuspended();
    cell.canMove = !slot->isSlotSwapSuspended();
    cell.walls = slot->blockedSides();
  }
}

const ColouringBoard::RepresentationSlot* ColouringBoard::GetSlot(IntVector2 position) const {
  if (position.x < 0 || position.x >= size.x || position.y < 0 || position.y >= size.y) return nullptr;
  return &slots[position.x + position.y * size.x];
}

ColouringBoard::RepresentationSlot* ColouringBoard::GetSlot(IntVector2 position) {
  return const_cast<RepresentationSlot*>(std::as_const(*this).GetSlot(position));
}

std::vector<ItemColor> ColouringBoard::SafeColors(IntVector2 position, std::vector<ItemColor> colors) const {
  const auto avoid = [&](std::span<const IntVector2> pattern) {
    // With Red on both sides, Red goes; a pattern of mixed colours removes nothing.
    if (const auto color = CommonColor(*this, position, pattern)) std::erase(colors, *color);
  };
  for (const auto& pattern : linePatterns) avoid(pattern);
  for (const auto& pattern : squarePatterns) avoid(pattern);
  return colors;
}

}  // namespace rivetta::NXMatch3
