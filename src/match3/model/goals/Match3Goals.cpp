/*
 * Builds the goals of a board and keeps the counters that they read. Init creates the goals from
 * the level, then passes itself to the cells, buried elements, monsters and carpet so that they
 * can add what the board starts with. Later OnPickupGoal raises the counter of a goal's kind, so
 * two goals of one kind advance together.
 */
#include "match3/model/goals/Match3Goals.h"

#include <algorithm>

#include "match3/game/Match3Game.h"
#include "match3/model/board/Slot.h"
#include "match3/model/level/LevelDefinition.h"
#include "match3/model/obstacles/buried/BurriedElements.h"
#include "match3/model/obstacles/monsters/MonsterElements.h"
#include "match3/model/obstacles/spreading/CarpetSpread.h"

namespace rivetta::NXMatch3 {

void Match3Goals::Init(const LevelDefinition& level, Match3Game* game) {
  board = game->board.get();
  goalsDefinition = level.goals;
  chipTypeCounters.clear();
  slotData.clear();
  goals.clear();
  for (const GoalConfig& config : level.goals.goals) goals.push_back(Create(config));

  if (const auto extraCount = std::ssize(level.extraFallingElements.fallingElementsList)) {
    // The colour given here plays no part in the lookup, as falling pickups are not told apart by
    // colour.
    GetChipTypeCounter({ChipType::FallingGingerbreadMan, ItemColor::Unknown}).countAtStart +=
        static_cast<int>(extraCount);
  }
  for (Slot* slot : board->slots) {
    if (slot) slot->AddToGoalsAtStart(*this);
  }
  board->burriedElements.AddToGoalsAtStart(*this);
  board->monsterElements.AddToGoalsAtStart(*this);
  board->carpet.AddToGoalsAtStart(*this);
}

// Holds for an empty list too, so a level without goals counts as complete.
bool Match3Goals::isAllGoalsComplete() const { return std::ranges::all_of(goals, &GoalBase::IsComplete); }

GoalBase* Match3Goals::GetActiveGoal(ChipTypeDef chipTypeDef) const {
  for (const auto& goal : goals) {
    if (goal->IsPartOfGoal(chipTypeDef) && !goal->IsComplete()) return goal.get();
  }
  return nullptr;
}

std::vector<GoalBase*> Match3Goals::GetActiveGoals() const {
  std::vector<GoalBase*> active;
  for (const auto& goal : goals) {
    if (!goal->IsComplete()) active.push_back(goal.get());
  }
  return active;
}

Match3Goals::ChipTypeCounter& Match3Goals::GetChipTypeCounter(ChipTypeDef chipTypeDef) {
  for (ChipTypeCounter& counter : chipTypeCounters) {
    if (counter.chipTypeDef.IsEqual(chipTypeDef)) return counter;
  }
  // A deque leaves its elements in place when one is added at the end; in a vector, references
  // handed out earlier could dangle.
  return chipTypeCounters.emplace_back(chipTypeDef);
}

std::unique_ptr<GoalBase> Match3Goals::Create(const GoalConfig& config) {
  return std::make_unique<CollectItemsGoal>(config, *this);
}

void Match3Goals::OnPickupGoal(const GoalBase* goal) {
  if (goal) ++GetChipTypeCounter(goal->config.chipTypeDef()).count;
}

}  // namespace rivetta::NXMatch3
