/*
 * Files each board's goals under the first entry with a compatible config and adds up the
 * remaining counts on each call, so progress on a board needs no notice here.
 */
#include "match3/model/goals/MultiLevelGoals.h"

#include "match3/model/goals/Match3Goals.h"

namespace rivetta::NXMatch3 {

int MultiLevelGoals::Goal::RemainingCount() const {
  int remaining = 0;
  for (const GoalBase* goal : goals) remaining += goal->RemainingCount();
  return remaining;
}

bool MultiLevelGoals::Goal::IsCompatible(const GoalBase* goal) const {
  return goal && goal->config.IsCompatible(config);
}

// Call once for each board, after its Init: a second call would count its goals and moves twice,
// and a later Init would destroy the goals pointed to.
void MultiLevelGoals::Add(const Match3Goals& boardGoals) {
  goalsList.push_back(&boardGoals);
  for (const auto& goal : boardGoals.goals) GetOrCreateGoal(goal->config).goals.push_back(goal.get());
}

MultiLevelGoals::Goal& MultiLevelGoals::GetOrCreateGoal(const GoalConfig& config) {
  for (Goal& goal : allGoals) {
    // Red and blue chips stay two entries, but red and blue monsters share one.
    if (goal.config.IsCompatible(config)) return goal;
  }
  return allGoals.emplace_back(config);
}

std::vector<const MultiLevelGoals::Goal*> MultiLevelGoals::GetActiveGoals() const {
  std::vector<const Goal*> active;
  for (const Goal& goal : allGoals) {
    if (!goal.isComplete()) active.push_back(&goal);
  }
  return active;
}

int MultiLevelGoals::TotalMovesCount() const {
  int total = 0;
  for (const Match3Goals* boardGoals : goalsList) total += boardGoals->TotalMovesCount();
  return total;
}

}  // namespace rivetta::NXMatch3
