// The goals of all boards of a stage, merged as the player sees them. It points into the boards'
// goals, so it must not be read once their games are gone.
#pragma once

#include <deque>
#include <vector>

#include "match3/model/goals/GoalsDefinition.h"

namespace rivetta::NXMatch3 {

class GoalBase;
class Match3Goals;

class MultiLevelGoals {
 public:
  struct Goal {
    GoalConfig config;  // of the first goal merged
    std::vector<const GoalBase*> goals;

    int RemainingCount() const;
    bool isComplete() const { return RemainingCount() < 1; }
    bool IsCompatible(const GoalBase* goal) const;
  };

  std::deque<Goal> allGoals;  // adding a board moves none of them

  void Add(const Match3Goals& goals);
  Goal& GetOrCreateGoal(const GoalConfig& config);
  std::vector<const Goal*> GetActiveGoals() const;
  int TotalMovesCount() const;

 private:
  std::vector<const Match3Goals*> goalsList;
};

}  // namespace rivetta::NXMatch3
