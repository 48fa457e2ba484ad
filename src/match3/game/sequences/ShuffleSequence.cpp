/*
 * Gives the plain chips new colours while a banner is up, then lets the board go on. The colours
 * are first worked out in the board's populateBoard and only afterwards copied to the chips, so a
 * first attempt that fails has recoloured nothing. The routine ends by clearing isShufflingBoard,
 * which it does not set itself.
 */
#include <map>

#include "match3/game/Match3Game.h"
#include "match3/game/sequences/Sequences.h"
#include "match3/model/board/Slot.h"
#include "match3/model/chips/Chip.h"
#include "match3/model/colouring/PopulateBoard.h"
#include "match3/model/obstacles/bubbles/BubblesBoardComponent.h"
#include "match3/model/settings/Match3Settings.h"
#include "match3/view/pieces/ChipBehaviour.h"

namespace rivetta::NXMatch3 {

namespace {

constexpr float pauseAfterShuffle = 1;

using FlowersPerColor = std::map<ItemColor, int>;

bool ChooseNewColors(Match3Game& game, bool includeFlowerChips) {
  ColouringBoard cells;
  cells.Init(&game, includeFlowerChips);
  return game.board->populateBoard.RandomPopulate(
      std::move(cells), {.availableColors = game.level.ChipColors(),
                         .maxPotentialMatches = Match3Settings::instance().maxPotentialMatchesAtStart,
                         .randomProvider = &game.board->randomProvider});
}

FlowersPerColor CountFlowers(const Match3Board& board) {
  FlowersPerColor flowers;
  for (const Slot* slot : board.sortedSlotsUpdateList) {
    if (slot->chip() && slot->chip()->hasGrowingElement) ++flowers[slot->chip()->itemColor];
  }
  return flowers;
}

// Flowers belong to a colour, not to a chip: the first chips of each colour take them over.
void Recolor(Match3Game& game, Chip& chip, ItemColor color, FlowersPerColor& flowersToPlace) {
  chip.itemColor = color;
  if (auto* view = chip.GetComponentBehaviour<ChipBehaviour>()) view->ChangeClothTexture(color);

  // A colour absent from the map is inserted with zero, so its chips lose any flower. With two red
  // flowers counted, the first two red chips in cell order get or keep one and later red chips
  // lose theirs.
  int& flowers = flowersToPlace[color];
  if (flowers == 0) return chip.DestroyGrowingElement();
  --flowers;
  if (!chip.hasGrowingElement) chip.AttachGrowingElement(game.CreateGrowingElementPieceBehaviour());
}

// Chips with flowers keep their colour, unless no move can be made that way.
void Shuffle(Match3Game& game) {
  FlowersPerColor flowersToPlace;
  if (!ChooseNewColors(game, false)) {
    // Must be counted before Recolor overwrites itemColor. If the first attempt succeeds the map
    // stays empty, as chips with flowers are then not recoloured.
    flowersToPlace = CountFlowers(*game.board);
    ChooseNewColors(game, true);
  }
  for (const auto& cell : game.board->populateBoard.board.slots) {
    // Cells that got no new colour are passed over, and so are slots without a chip.
    Chip* chip = cell.needsToBeGenerated && cell.isGenerated ? game.GetSlot(cell.position)->chip() : nullptr;
    if (chip && chip->chipType == ChipType::Chip) Recolor(game, *chip, cell.itemColor, flowersToPlace);
  }
}

}  // namespace

Routine DoShuffleBoardAnimation(Match3Game* game) {
  game->board->bubblesBoardComponent->CancelSpread();
  Routine showBanner = game->gameScreen->DoShowShuffleBanner();
  co_await showBanner;

  Shuffle(*game);
  Routine pause = WaitSeconds(pauseAfterShuffle);
  co_await pause;

  Routine hideBanner = game->gameScreen->DoHideShuffleBanner();
  co_await hideBanner;
  game->board->isShufflingBoard = false;
}

}  // namespace rivetta::NXMatch3
