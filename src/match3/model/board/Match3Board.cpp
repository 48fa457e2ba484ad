/*
 * Builds one board and answers its basic questions: which cell is where, in what order cells are
 * updated and which random chip comes next. Init sizes the grid and hands the board to both
 * searches, SetSlot fills it, and LinkSlots derives links and update order once the cells are
 * there. The random draws all go through randomProvider, so their results depend on its state and
 * on the order of the calls.
 */
#include "match3/model/board/Match3Board.h"

#include <algorithm>

#include "app/runtime/RandomProvider.h"
#include "match3/game/ActionManager.h"
#include "match3/model/board/Slot.h"
#include "match3/model/colouring/PopulateBoard.h"
#include "match3/model/matching/FindMatches.h"
#include "match3/model/matching/PotentialMatches.h"
#include "match3/model/matching/PowerupActivations.h"
#include "match3/model/matching/PowerupCombines.h"
#include "match3/model/obstacles/buried/BurriedElements.h"
#include "match3/model/obstacles/monsters/MonsterElements.h"
#include "match3/model/obstacles/spreading/CarpetSpread.h"

namespace rivetta::NXMatch3 {

// The cells come first, so that they outlive everything that points at them.
struct Match3Board::Owned {
  std::vector<std::unique_ptr<Slot>> slots;
  FindMatches findMatches;
  FindMatches findMatchesOutside;
  PopulateBoard populateBoard;
  PotentialMatches potentialMatches;
  PowerupCombines powerupCombines;
  PowerupActivations powerupActivations;
  RandomProvider randomProvider;
  BurriedElements burriedElements;
  MonsterElements monsterElements;
  CarpetSpread carpet;
  ActionManager actionManager;
  ActionManager nonChangeStateActionMenager;
};

void Match3Board::MatchesInBoard::AddMatch(int move) {
  // With move 3 current and 2 matches counted, another match in move 3 makes 3, while one in move
  // 4 starts again at 1.
  matchesCount = move == currentMove ? matchesCount + 1 : 1;
  currentMove = move;
}

void Match3Board::TimedCounter::Update(float deltaTime) {
  timeLeft -= deltaTime;
  // Resets the whole counter, so the events lapse with the time, and timeLeft rests at 0 instead
  // of sinking further.
  if (timeLeft <= 0) *this = {};
}

// The references can be bound here because owned is declared before them and is therefore
// initialised first.
Match3Board::Match3Board()
    : owned(std::make_unique<Owned>()),
      findMatches(owned->findMatches),
      findMatchesOutside(owned->findMatchesOutside),
      populateBoard(owned->populateBoard),
      potentialMatches(owned->potentialMatches),
      powerupCombines(owned->powerupCombines),
      powerupActivations(owned->powerupActivations),
      randomProvider(owned->randomProvider),
      actionManager(owned->actionManager),
      nonChangeStateActionMenager(owned->nonChangeStateActionMenager),
      burriedElements(owned->burriedElements),
      monsterElements(owned->monsterElements),
      carpet(owned->carpet) {}

Match3Board::~Match3Board() = default;

void Match3Board::Init(int width, int height) {
  // A negative size becomes 0; cast to an unsigned type below, it would ask for a huge grid.
  size = {std::max(width, 0), std::max(height, 0)};
  slots.assign(static_cast<std::size_t>(size.x) * size.y, nullptr);
  findMatches.Init(this);
  findMatchesOutside.Init(this);
}

Slot* Match3Board::SetSlot(IntVector2 position, std::unique_ptr<Slot> slot) {
  ++layoutRevision;
  // owned->slots keeps the cell alive, while slots only points to it. On a board 9 wide, (2,1) has
  // index 11. An x of 9 in row 0 would pass at() on a taller board and land on (0,1), so the
  // caller has to keep the position on the board.
  return slots.at(Index(position)) = owned->slots.emplace_back(std::move(slot)).get();
}

void Match3Board::LinkSlots() {
  ++layoutRevision;
  sortedSlotsUpdateList.clear();
  for (Slot* slot : slots) {
    if (!slot) continue;
    slot->FillIncomingGravitySlots();
    slot->SetMaxDistanceToEnd(0);
    sortedSlotsUpdateList.push_back(slot);
  }
  // The sort is stable, so cells at equal distance stay in index order, row by row from the bottom
  // left.
  std::ranges::stable_sort(sortedSlotsUpdateList, {}, &Slot::maxDistanceToEnd);
}

int Match3Board::DistanceOutsideBoard(IntVector2 position) const {
  // The larger overshoot counts, not the sum: on a 9 by 9 board (10,11) is 2 beyond in x and 3 in
  // y, which gives 3. Cells on the board give 0.
  return std::max({0, -position.x, position.x - size.x + 1, -position.y, position.y - size.y + 1});
}

void Match3Board::Add(std::shared_ptr<BoardComponent> boardComponent) {
  boardComponents.push_back(std::move(boardComponent));
}

int Match3Board::RandomRange(int min, int max) { return randomProvider.Range(min, max); }

float Match3Board::RandomRange(float min, float max) { return randomProvider.Range(min, max); }

const ChipSetting& Match3Board::PickByWeight(const std::vector<ChipSetting>& choices) {
  float total = 0;
  for (const ChipSetting& choice : choices) total += choice.weight;
  // With weights 1, 3 and 6 the total is 10. A draw of 2.5 leaves 1.5 after the first choice and
  // -1.5 after the second, which is picked.
  float remaining = RandomRange(0.0f, total);
  for (const ChipSetting& choice : choices) {
    remaining -= choice.weight;
    if (remaining <= 0) return choice;
  }
  // Catches a remainder that rounding leaves just above 0. The list must not be empty, since
  // back() needs an element.
  return choices.back();
}

Match3Board::ChipCreateParams Match3Board::RandomChip(const GeneratorSlotSettings* preset) {
  if (!preset || preset->chipSettings.empty()) return {};
  // The weight works as a percentage: at 30, a roll of 45 fails and one of 20 passes. A failed
  // roll returns before the weighted draw, so it uses one random number, not two.
  if (preset->weight < static_cast<float>(RandomRange(0, 100))) return {};
  const ChipSetting& choice = PickByWeight(preset->chipSettings);
  return {choice.chipType, choice.itemColor, preset->hasIce, preset->iceLevel};
}

Match3Board::ChipCreateParams Match3Board::RandomChip() {
  // Configured settings take precedence over the colour list.
  if (generationSettings.isConfigured()) {
    const ChipSetting& choice = PickByWeight(generationSettings.chipSettings);
    return {choice.chipType, choice.itemColor};
  }
  if (availableColors.empty())
    return {ChipType::Chip, static_cast<ItemColor>(RandomRange(0, usualColorCount))};
  // The upper bound has to be exclusive here: with 4 colours the valid indices are 0 to 3.
  return {ChipType::Chip, availableColors[RandomRange(0, static_cast<int>(availableColors.size()))]};
}

}  // namespace rivetta::NXMatch3
