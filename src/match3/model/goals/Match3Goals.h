// The goals of one board, and a table of what destroying each cell would do for them. Hints, the
// automatic player and seeking missiles choose by that table. The scores read it as FillSlotData last
// left it, and are zero before the first fill.
//
// Match3Goals.cpp holds the counting, Match3GoalsScores.cpp the table.
#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "match3/model/goals/ActionScore.h"
#include "match3/model/goals/ChipTypeDef.h"
#include "match3/model/goals/GoalBase.h"
#include "match3/model/goals/GoalsDefinition.h"

namespace rivetta::NXMatch3 {

class Match3Board;
class Match3Game;
class Slot;
struct LevelDefinition;

class Match3Goals {
 public:
  struct ChipTypeCounter {
    ChipTypeDef chipTypeDef;
    int count = 0;  // collected so far
    int countAtStart = 0;
  };

  std::vector<std::unique_ptr<GoalBase>> goals;  // in the level's order

  Match3Goals() = default;
  Match3Goals(const Match3Goals&) = delete;
  Match3Goals& operator=(const Match3Goals&) = delete;

  // Call once the board is built.
  void Init(const LevelDefinition& level, Match3Game* game);

  int TotalMovesCount() const { return goalsDefinition.movesCount; }
  bool isAllGoalsComplete() const;
  // The first incomplete goal that wants the kind, or null.
  GoalBase* GetActiveGoal(ChipTypeDef chipTypeDef) const;
  std::vector<GoalBase*> GetActiveGoals() const;
  // Created on first use; the reference survives later calls.
  ChipTypeCounter& GetChipTypeCounter(ChipTypeDef chipTypeDef);
  void OnPickupGoal(const GoalBase* goal);
  // Every goal that a level can name collects items.
  std::unique_ptr<GoalBase> Create(const GoalConfig& config);

  void FillSlotData(Match3Game* game);

  // With includeNeighbours, what a match there would do to the cells beside it counts as well.
  ActionScore ActionScoreForDestroyingSlot(const Slot* slot, bool isHavingCarpet,
                                           bool includeNeighbours = false) const;
  // The chip of slotToSwipe lands on exchangeSlot and is destroyed there.
  ActionScore ActionScoreForDestroyingSwitchingSlots(const Slot* exchangeSlot, const Slot* slotToSwipe,
                                                     bool isHavingCarpet,
                                                     bool includeNeighbours = false) const;
  // Reads the cell itself, not the table.
  ActionScore FreshActionScoreForDestroyingSlot(Slot* slot) const;
  bool IsDestroyingSlotCompleatingAGoal(const Slot* slot, bool includeNeighbours = false) const;

  // The equally good targets, in cell order; perhaps none. The next search overwrites the list.
  const std::vector<Slot*>& BestSlotsForSeekingMissle(Match3Game* game, const Slot* origin);
  const std::vector<Slot*>& BestSlotsForSeekingMissleWithChip(Match3Game* game, const Slot* origin,
                                                              ChipType otherChipType);

 private:
  struct SlotData {
    Slot* slot = nullptr;
    int score = 0;
    int chipScore = 0;  // the part of score that moves with the cell's plain chip
    int carpetScore = 0;
    int fallingPickupScore = 0;
    int blockingLevel = 0;
    bool isAvailableToSelect = false;

    int TotalScore(bool hasCarpet) const { return score + (hasCarpet ? carpetScore : 0); }
    ActionScore Score(bool advancesAGoal, bool hasCarpet) const;
    // Whether something is left to destroy beyond what running actions will take.
    bool IsDestroyable(int additionalLevelsDown = 0) const;
  };

  const SlotData* DestroyableData(const Slot* slot) const;
  ActionScore NeighboursScore(const Slot& slot) const;
  void MarkWayDown(Slot* pickupSlot);
  template <class Value>
  const std::vector<Slot*>& BestTargets(bool hasCarpet, Value value);

  const Match3Board* board = nullptr;
  GoalsDefinition goalsDefinition;  // the level's
  std::deque<ChipTypeCounter> chipTypeCounters;
  std::vector<SlotData> slotData;
  std::vector<Slot*> bestSlotsForSeekingMissle;
  std::vector<const Slot*> wayDown;
};

}  // namespace rivetta::NXMatch3
