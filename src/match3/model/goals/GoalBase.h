// One goal of one board. Match3Goals owns it, and a GoalBase* is good for the life of the game.
#pragma once

#include "match3/model/board/SlotDestroyParams.h"
#include "match3/model/goals/GoalsDefinition.h"

namespace rivetta::NXMatch3 {

class Match3Goals;
class Slot;

class GoalBase {
 public:
  const GoalConfig config;

  GoalBase(const GoalConfig& config, Match3Goals& goals) : config(config), goals(goals) {}
  virtual ~GoalBase() = default;

  // A goal of no kind wants nothing and is never complete; its counts are whatever it was given.
  virtual int CountAtStart() const { return countAtStart; }
  virtual int RemainingCount() const { return remainingCount; }
  virtual bool IsComplete() const { return false; }
  virtual bool IsPartOfGoal(ChipTypeDef /*chipTypeDef*/) const { return false; }
  // How much destroying the cell is worth to this goal.
  virtual int ScoreForSlot(Slot* /*slot*/) const { return 0; }

 protected:
  Match3Goals& goals;
  int countAtStart = 0;
  int remainingCount = 0;
};

class CollectItemsGoal final : public GoalBase {
 public:
  using GoalBase::GoalBase;

  int CountAtStart() const override;
  int RemainingCount() const override;
  bool IsComplete() const override { return RemainingCount() < 1; }
  bool IsPartOfGoal(ChipTypeDef def) const override { return config.chipTypeDef().IsEqual(def); }
  int ScoreForSlot(Slot* slot) const override;
};

struct GoalCollectParams {
  GoalBase* goal = nullptr;
  SlotDestroyParamsPtr destroyParams;
};

}  // namespace rivetta::NXMatch3
