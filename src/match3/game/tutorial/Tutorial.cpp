/*
 * Starts the scripted steps of a level one at a time and has the boosters put once none is left to
 * come. The number of moves made is the index of the step to show, so after two moves the third
 * step is due. UpdateTutorialMatches has to be called again and again, as a running step learns
 * only there that the board has settled; its end callback then clears the way for the next.
 */
#include "match3/game/tutorial/Tutorial.h"

#include <algorithm>
#include <ranges>

#include "match3/game/Match3Game.h"
#include "match3/game/tutorial/ShowTutorialMaskAction.h"

namespace rivetta::NXMatch3 {

void Tutorial::Start(bool withBoosters) {
  putBoosters = withBoosters;
  areBoostersDue = true;
  progressList.clear();
  UpdateTutorialMatches(true);
  // Repeated here because the update returns early for an AI player; areBoostersDue keeps the
  // boosters from being put twice.
  PutBoostersAfterLastStep();
}

void Tutorial::UpdateTutorialMatches(bool isBoardSettled) {
  // Written before any return, or a running step would never see the board settle.
  if (tutorialAction) tutorialAction->isBoardSettled = isBoardSettled;
  if (game.initParams->isAIPlayer) return;
  if (tutorialAction || !isBoardSettled || game.isUserInteractionSuspended()) return;

  // Each step comes up before the move it scripts, so a player who is quick after a move that is
  // not scripted may pass a step over.
  const int move = game.board->userMovesCount;
  const auto& matches = game.level.tutorialMatches;
  if (move < std::ssize(matches)) {
    TutorialMatchProgress& progress = GetOrCreateTutorialMatchProgress(matches[move]);
    if (progress.isStarted) return;
    progress.isStarted = true;
    if (matches[move].isEnabled) StartStep(move);
  }
  PutBoostersAfterLastStep();
}

TutorialMatchProgress& Tutorial::GetOrCreateTutorialMatchProgress(const TutorialMatch& match) {
  // Steps are told apart by address, so tutorialMatches must not be moved or rebuilt while
  // progressList refers to it.
  const auto found = std::ranges::find(progressList, &match, &TutorialMatchProgress::tutorialMatch);
  return found != progressList.end() ? *found : progressList.emplace_back(&match);
}

void Tutorial::StartStep(int index) {
  const auto& matches = game.level.tutorialMatches;
  ShowTutorialMaskAction::Parameters step{
      .match = matches[index], .game = &game, .onEnd = [this] { OnTutorialEnd(); }};
  // The last step gets no onMiddle, so it does not suspend interaction while the board settles; of
  // three steps, only the first two do.
  if (index + 1 < std::ssize(matches)) step.onMiddle = [this] { OnTutorialMiddle(); };

  tutorialAction = std::make_shared<ShowTutorialMaskAction>();
  tutorialAction->Init(std::move(step));
  game.board->nonChangeStateActionMenager.AddAction(tutorialAction);
}

void Tutorial::OnTutorialMiddle() { isBetweenSteps = game.board->isInteractionSuspended = true; }

void Tutorial::OnTutorialEnd() {
  if (isBetweenSteps) isBetweenSteps = game.board->isInteractionSuspended = false;
  // Must be null before the call below, which does nothing while a step is running.
  tutorialAction = nullptr;
  PutBoostersAfterLastStep();
}

void Tutorial::PutBoostersAfterLastStep() {
  const auto& matches = game.level.tutorialMatches;
  const auto indexes = std::views::iota(0, static_cast<int>(std::ssize(matches)));
  if (!areBoostersDue || tutorialAction ||
      std::ranges::any_of(indexes, [this](int i) { return IsStepToCome(i); }))
    return;
  areBoostersDue = false;
  game.PutBoosters(putBoosters);
}

// An enabled step that has not started, and whose move has not been made yet.
bool Tutorial::IsStepToCome(int index) const {
  // A step passed over no longer counts: after two moves, steps 0 and 1 do not hold back the
  // boosters. For an AI player no step does.
  if (game.initParams->isAIPlayer || index < game.board->userMovesCount) return false;
  const TutorialMatch& match = game.level.tutorialMatches[index];
  const auto found = std::ranges::find(progressList, &match, &TutorialMatchProgress::tutorialMatch);
  return match.isEnabled && (found == progressList.end() || !found->isStarted);
}

}  // namespace rivetta::NXMatch3
