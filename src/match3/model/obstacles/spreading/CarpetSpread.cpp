/*
 * Keeps one SlotData for each board cell and tracks which cells are carpeted and which still wait
 * for carpet. Init fills them from the level and links the view; during play AddCarpetFromGame
 * marks a cell, credits the goal and redraws. Positions are looked up through IndexOf, which gives
 * -1 off the board or before Init, so the queries then answer false.
 */
#include "match3/model/obstacles/spreading/CarpetSpread.h"

#include <algorithm>
#include <utility>

#include "engine/scene/GameObject.h"
#include "match3/game/Match3Game.h"
#include "match3/model/board/Match3Board.h"
#include "match3/model/goals/GoalBase.h"
#include "match3/model/goals/Match3Goals.h"
#include "match3/model/level/LevelDefinition.h"
#include "match3/model/level/SlotDefinition.h"
#include "match3/view/obstacles/CarpetSpreadBehaviour.h"

namespace rivetta::NXMatch3 {

void CarpetSpread::Init(Match3Game* owner, const LevelDefinition& level) {
  game = owner;
  const Match3Board& board = *game->board;
  slots.resize(board.slots.size());
  for (int index = 0; index < std::ssize(slots); ++index)
    slots[index].position = board.PositionFromIndex(index);

  for (const SlotDefinition& definition : level.slots) {
    const int index = IndexOf(definition.position);
    // A belt cell keeps both flags false, so it is neither carpeted nor waiting, even when its
    // definition has carpet.
    if (index < 0 || definition.isPartOfConveyor) continue;
    if (definition.hasCarpet) {
      // isCarpetPossible stays false here, so a cell carpeted from the start is not counted as
      // waiting.
      AddCarpetToSlot(slots[index]);
    } else if (definition.slotType == SlotType::PlayingSpace) {
      slots[index].isCarpetPossible = true;
    }
  }

  carpetBehaviour = game->CreateCarpetSpread();
  if (!carpetBehaviour) return;
  GameObject& view = carpetBehaviour->gameObject();
  view.SetLocalPosition(Vec3{0});
  view.SetLocalScale(Vec3{1});
  view.SetActive(true);
  carpetBehaviour->Init(game, this);
  RefreshVisually();
}

int CarpetSpread::IndexOf(IntVector2 position) const {
  return game && game->board->IsInBoard(position) ? game->board->Index(position) : -1;
}

void CarpetSpread::AddCarpetToSlot(SlotData& data) {
  if (!std::exchange(data.hasCarpet, true)) ++slotsWithCarpet;
}

bool CarpetSpread::HasCarpet(IntVector2 position) const {
  const int index = IndexOf(position);
  return index >= 0 && slots[index].hasCarpet;
}

bool CarpetSpread::IsPossibleToAddCarpet(IntVector2 position) const {
  if (!isCarpetPossible()) return false;
  const int index = IndexOf(position);
  return index >= 0 && slots[index].isWaitingForCarpet();
}

void CarpetSpread::AddCarpetFromGame(IntVector2 position) {
  const int index = IndexOf(position);
  // A second call for the same cell stops here, so the goal is not credited twice.
  if (index < 0 || !slots[index].isWaitingForCarpet()) return;

  slots[index].hasCarpet = true;
  if (GoalBase* goal = game->goals.GetActiveGoal({ChipType::Carpet})) game->OnPickupGoal(goal, nullptr);
  RefreshVisually();
}

void CarpetSpread::AddToGoalsAtStart(Match3Goals& goals) const {
  if (!isCarpetPossible()) return;
  // With 60 playing cells, 12 of them carpeted from the start and none on a belt, this adds 48.
  goals.GetChipTypeCounter({ChipType::Carpet}).countAtStart +=
      static_cast<int>(std::ranges::count_if(slots, &SlotData::isWaitingForCarpet));
}

void CarpetSpread::RefreshVisually() {
  if (carpetBehaviour) carpetBehaviour->RefreshCarpet();
}

}  // namespace rivetta::NXMatch3
