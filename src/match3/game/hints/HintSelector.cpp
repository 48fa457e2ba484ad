/*
 * Chooses the move to suggest to the player, out of the swaps, powerup combines and powerup
 * activations that the board has already found. ChooseHint picks a strategy from the level's
 * setting: compare everything, favour plain goal matches, follow an order of types, or play well
 * only at the start and the end. The strategies gather scored candidates in one shared list, which
 * each of them clears first, so a result is returned as a copy. The goals' slot data is refreshed
 * before scoring, because the scores are worked out against the goals. The last two methods
 * measure how much of the goals is left.
 */
#include "match3/game/hints/HintSelector.h"

#include <algorithm>
#include <array>
#include <ranges>

#include "engine/core/Random.h"
#include "match3/game/Match3Game.h"
#include "match3/model/board/Slot.h"
#include "match3/model/chips/Chip.h"
#include "match3/view/AnimRandom.h"

namespace rivetta::NXMatch3 {

namespace {

using FollowUp = PotentialMatch::FollowUp;
using MatchType = CompoundSlotsSet::MatchType;

// A disco ball with a colour comes after all of these, and only if it serves a goal.
constexpr std::array combinesByPreference{CombineType::DoubleDiscoBall,   CombineType::DiscoBallBomb,
                                          CombineType::DiscoBallRocket,   CombineType::DiscoBallSeekingMissle,
                                          CombineType::RocketBomb,        CombineType::DoubleBomb,
                                          CombineType::DoubleRocket,      CombineType::DoubleSeekingMissle,
                                          CombineType::BombSeekingMissle, CombineType::RocketSeekingMissle};

// The level's favourites come first and the general order follows, so a type can appear twice.
// BombsFirst gives Bomb, DiscoBall, CompleatingGoals, SeekingMissle, Rocket, Bomb. The repeat is
// harmless, since it is reached only when the first search for that type found nothing.
std::vector<MatchType> MatchTypesByPreference(SuggestMoveType suggestion) {
  using enum MatchType;
  std::vector<MatchType> types;
  switch (suggestion) {
    case SuggestMoveType::BombsFirst: types = {Bomb}; break;
    case SuggestMoveType::HorizontalVerticalMissleFirst: types = {Rocket}; break;
    case SuggestMoveType::SeekingMissleFirst: types = {SeekingMissle}; break;
    case SuggestMoveType::PreferBombs: types = {DiscoBall, Bomb, Rocket, SeekingMissle}; break;
    default: break;
  }
  for (MatchType type : {DiscoBall, CompleatingGoals, SeekingMissle, Rocket, Bomb}) types.push_back(type);
  return types;
}

// The first of the highest-ranking elements, or null.
template <class Range>
auto* BestOf(const Range& range, auto scoreOf) {
  const auto best =
      std::ranges::max_element(range, {}, [&](const auto& each) { return Rank(scoreOf(each)); });
  return best != range.end() ? &*best : nullptr;
}

}  // namespace

// True when the second argument is the better one. That is the "less than" order which max_element
// expects, so swapping the arguments would select the worst move.
bool HintSelector::IsBetter(const ActionScore& a, const ActionScore& b) { return Rank(b) > Rank(a); }

bool HintSelector::IsBetter(const PotentialMatch& a, const PotentialMatch& b) const {
  // A powerup is worth making only while a move is left to use it.
  if (game.MovesRemaining() > 1) {
    // A positive lead means that b wins: scores of 7 for a and 10 for b give 3. Only a tie goes on
    // to the comparison below.
    const int lead = b.ScoreWithPowerupScore(3, 2) - a.ScoreWithPowerupScore(3, 2);
    if (lead != 0) return lead > 0;
  }
  const ActionScore &nowA = a.actionScore, &nowB = b.actionScore;
  // When goals and obstacles are equal and both moves create a powerup, what that powerup could do
  // next decides. With 2 goals and 1 obstacle on each side, for instance, only powerupCreatedScore
  // is compared.
  const bool isOnlyFollowUpLeft = nowA.goalsCount == nowB.goalsCount &&
                                  nowA.obstaclesDestroyed == nowB.obstaclesDestroyed &&
                                  nowA.powerupsCreated > 0 && nowB.powerupsCreated > 0;
  return isOnlyFollowUpLeft ? IsBetter(a.powerupCreatedScore, b.powerupCreatedScore) : IsBetter(nowA, nowB);
}

PotentialMatch HintSelector::GetBestPotentialMatch(const Candidates& candidates) const {
  // Among equals the first one stays, so the order in which candidates were added breaks ties. An
  // empty list gives a default match.
  const auto best = std::ranges::max_element(candidates, [this](auto& a, auto& b) { return IsBetter(a, b); });
  return best != candidates.end() ? *best : PotentialMatch{};
}

void HintSelector::AddSwaps(FollowUp followUp) {
  // Has to loop by reference, because the address of the element is handed on; a copy would be
  // gone after each pass.
  for (const CompoundSlotsSet& swap : game.board->potentialMatches.matchesList()) {
    potentialMatchesList.push_back(PotentialMatch::Scored(game, &swap, followUp));
  }
}

void HintSelector::AddCombines() {
  for (const PowerupCombine& combine : game.board->powerupCombines.combines) {
    potentialMatchesList.push_back(PotentialMatch::Scored(game, &combine));
  }
}

void HintSelector::AddActivations() {
  for (const PowerupActivation& activation : game.board->powerupActivations.powerups) {
    potentialMatchesList.push_back(PotentialMatch::Scored(game, &activation));
  }
}

const HintSelector::Candidates& HintSelector::FillPotentialMatchesWithScore(bool addPowerupCombines,
                                                                            bool addPowerupActivations,
                                                                            bool onlyBestPowerups) {
  game.goals.FillSlotData(&game);
  potentialMatchesList.clear();
  if (addPowerupCombines) AddCombines();
  if (addPowerupActivations) AddActivations();
  // Comes before the swaps are added, so only combines and activations are cut down to one. With 3
  // combines, 2 activations and 8 swaps, 9 candidates remain instead of 13.
  if (onlyBestPowerups && !potentialMatchesList.empty()) {
    potentialMatchesList = {GetBestPotentialMatch(potentialMatchesList)};
  }
  AddSwaps(FollowUp::Leading);
  return potentialMatchesList;
}

PotentialMatch HintSelector::GetBestPotentialMatchAction() {
  return GetBestPotentialMatch(FillPotentialMatchesWithScore(true, true, false));
}

PotentialMatch HintSelector::GetMatchingPotentialMatchAction() {
  game.goals.FillSlotData(&game);
  potentialMatchesList.clear();
  AddSwaps(FollowUp::Maxima);
  // The first swap that serves a goal without creating a powerup wins at once, with no comparison
  // against later ones.
  for (const PotentialMatch& swap : potentialMatchesList) {
    if (swap.actionScore.goalsCount > 0 && swap.actionScore.powerupsCreated == 0) return swap;
  }
  // Reached only when no such swap exists. The swaps are still in the list, so they compete with
  // the combines and activations, here by the rank of their immediate score alone.
  AddCombines();
  AddActivations();
  const auto* best =
      BestOf(potentialMatchesList, [](const PotentialMatch& move) { return move.actionScore; });
  return best ? *best : PotentialMatch{};
}

const PowerupCombine* HintSelector::SelectPowerupCombine() {
  const auto& combines = game.board->powerupCombines.combines;
  // The type alone decides, not the score: a DoubleBomb is returned before a DoubleRocket,
  // whatever either would hit. Within a type the first one found is taken.
  for (CombineType type : combinesByPreference) {
    const auto found = std::ranges::find(combines, type, &PowerupCombine::combineType);
    if (found != combines.end()) return &*found;
  }
  for (const PowerupCombine& combine : combines) {
    if (combine.combineType() == CombineType::DiscoBallColor && IsServingAGoal(combine)) return &combine;
  }
  return nullptr;
}

bool HintSelector::IsServingAGoal(const PowerupCombine& discoWithColor) {
  const Chip* chip = discoWithColor.exchangeSlot->chip();
  // Asks which cells the disco ball would destroy for this chip's colour, and stops at the first
  // one that completes a goal. An empty cell or a chip without colour matches does not count.
  return chip && chip->canFormColorMatches() &&
         std::ranges::any_of(game.SlotsInDiscoBallDestroy(chip->itemColor, false), [this](const Slot* slot) {
           return game.goals.IsDestroyingSlotCompleatingAGoal(slot);
         });
}

const PowerupActivation* HintSelector::SelectPowerupActivation() {
  return BestOf(game.board->powerupActivations.powerups, [this](const PowerupActivation& activation) {
    return activation.GetActionScore(&game, game.goals);
  });
}

const CompoundSlotsSet* HintSelector::SelectPotentialMatch() {
  PotentialMatches& swaps = game.board->potentialMatches;
  const auto scoreOf = [this](const CompoundSlotsSet* swap) {
    return swap->GetActionScore(&game, game.goals);
  };
  // The first type that has a swap settles it, even if a swap of a later type would score higher.
  // Scores are compared only within one type.
  for (MatchType type : MatchTypesByPreference(game.level.suggestMoveType)) {
    const auto& ofType = type == MatchType::CompleatingGoals ? swaps.FilterForTypeCompleatingGoals(&game)
                                                             : swaps.FilterForType(type);
    if (const auto* best = BestOf(ofType, scoreOf)) return *best;
  }
  // Not from the level's generator: a hint must not change the game that a seed gives.
  return swaps.MatchesCount() > 0 ? &swaps.matchesList()[AnimRandom::Range(0, swaps.MatchesCount())]
                                  : nullptr;
}

PotentialMatch HintSelector::ChooseHint() {
  switch (game.level.suggestMoveType) {
    case SuggestMoveType::Normal: return GetBestPotentialMatchAction();
    case SuggestMoveType::MatchesWithoutPowerupCreate: return GetMatchingPotentialMatchAction();
    case SuggestMoveType::GoodOnFirstAndLast2: return ChooseWellOnlyAtStartAndEnd();
    default: return ChooseByPreferredType();
  }
}

PotentialMatch HintSelector::ChooseByPreferredType() {
  game.goals.FillSlotData(&game);
  potentialMatchesList.clear();
  // At most one candidate of each kind gets this far. The preferred order has done its work inside
  // each kind, and the final choice between the three goes by score.
  if (const auto* combine = SelectPowerupCombine())
    potentialMatchesList.push_back(PotentialMatch::Scored(game, combine));
  if (const auto* activation = SelectPowerupActivation()) {
    potentialMatchesList.push_back(PotentialMatch::Scored(game, activation));
  }
  if (const auto* swap = SelectPotentialMatch()) {
    potentialMatchesList.push_back(PotentialMatch::Scored(game, swap, FollowUp::Ignored));
  }
  return GetBestPotentialMatch(potentialMatchesList);
}

PotentialMatch HintSelector::ChooseWellOnlyAtStartAndEnd() {
  int itemsLeft = 0;
  for (const GoalBase* goal : game.goals.GetActiveGoals()) {
    // Falling pickups are left out, so a level with only those goals counts zero items and always
    // gets the best move.
    if (goal->config.chipType != ChipType::FallingGingerbreadMan) itemsLeft += goal->RemainingCount();
  }
  // The best move is given at a move count of 1, with fewer than 3 items to go, or with at most 2
  // moves left. With 10 items and 12 moves left in the middle of a level, the choice below is
  // random.
  if (game.board->userMovesCount == 1 || itemsLeft < 3 || game.MovesRemaining() <= 2) {
    return GetBestPotentialMatchAction();
  }
  const Candidates& candidates = FillPotentialMatchesWithScore(true, true, true);
  // Each swap is as likely as the single best powerup move: with 8 swaps and one such move, each
  // has a chance of 1 in 9.
  return candidates.empty() ? PotentialMatch{}
                            : candidates[random::Range(0, static_cast<int>(candidates.size()))];
}

int HintSelector::TotalSlotsGoalsRemainingCount() const {
  int total = 0;
  for (const auto& goal : game.goals.goals) {
    const int remaining = goal->RemainingCount();
    const bool isFalling = goal->config.chipType == ChipType::FallingGingerbreadMan && remaining > 0;
    // A falling goal is counted in cells still to travel, every other goal in items, and both go
    // into one sum.
    total += isFalling ? CellsLeftToFall(remaining) : remaining;
  }
  return total;
}

// A pickup that has yet to appear is taken to have the board's longer side ahead of it.
int HintSelector::CellsLeftToFall(int pickupsRemaining) const {
  const int longestFall = std::max(game.board->size.x, game.board->size.y);
  int cells = 0;
  for (const Slot* slot : game.board->sortedSlotsUpdateList) {
    if (!slot->chip() || !slot->chip()->isFallingPickupElement()) continue;
    // A pickup already on the board is measured by its real path, so it is taken off those yet to
    // appear.
    pickupsRemaining = std::max(0, pickupsRemaining - 1);
    int pathLength = 0;
    // The length limit also ends the walk if the cells should lead round in a circle.
    for (const Slot* cell = slot; cell && pathLength < longestFall;
         cell = cell->NextSlotToPushToWithoutSandflow()) {
      ++pathLength;
    }
    // The path includes the cell the pickup stands in, which is why one is subtracted; a pickup
    // with nowhere further to go adds nothing.
    cells += pathLength - 1;
  }
  // On a 9 by 7 board with 3 pickups remaining and one of them on a path of 5 cells, this gives 4
  // + 9 * 2 = 22.
  return cells + longestFall * pickupsRemaining;
}

}  // namespace rivetta::NXMatch3
