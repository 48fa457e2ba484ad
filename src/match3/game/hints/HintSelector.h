// Chooses the move that an idle player is shown, in the manner the level asks for.
//
// It works on the searches of the current step. Wherever candidates tie, the earlier one wins.
#pragma once

#include <vector>

#include "match3/game/hints/PotentialMatch.h"

namespace rivetta::NXMatch3 {

class HintSelector {
 public:
  using Candidates = std::vector<PotentialMatch>;

  explicit HintSelector(Match3Game& game) : game(game) {}

  PotentialMatch ChooseHint();

  // The list is reused by the next call. `onlyBestPowerups` keeps just the best of the
  // combinations and activations.
  const Candidates& FillPotentialMatchesWithScore(bool addPowerupCombines, bool addPowerupActivations,
                                                  bool onlyBestPowerups);
  PotentialMatch GetBestPotentialMatch(const Candidates& candidates) const;
  PotentialMatch GetBestPotentialMatchAction();
  // Prefers a plain match that serves a goal.
  PotentialMatch GetMatchingPotentialMatchAction();

  const PowerupCombine* SelectPowerupCombine();
  const PowerupActivation* SelectPowerupActivation();
  const CompoundSlotsSet* SelectPotentialMatch();

  // Whether `b` is better than `a`.
  bool IsBetter(const PotentialMatch& a, const PotentialMatch& b) const;
  static bool IsBetter(const ActionScore& a, const ActionScore& b);

  // The goal items still needed, counting a falling pickup as the cells it has yet to fall.
  int TotalSlotsGoalsRemainingCount() const;

 private:
  void AddSwaps(PotentialMatch::FollowUp followUp);
  void AddCombines();
  void AddActivations();
  PotentialMatch ChooseByPreferredType();
  PotentialMatch ChooseWellOnlyAtStartAndEnd();
  bool IsServingAGoal(const PowerupCombine& discoWithColor);
  int CellsLeftToFall(int pickupsRemaining) const;

  Match3Game& game;
  Candidates potentialMatchesList;
};

}  // namespace rivetta::NXMatch3
