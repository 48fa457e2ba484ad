#include "match3/game/tutorial/Tutorial.h"

#include <algorithm>
#include <ranges>

#include "match3/game/Match3Game.h"
#include "match3/game/tutorial/ShowTutorialMaskAction.h"

namespace rivetta::NXMatch3 {

void Tutorial::Start(bool withBoosters) {
  putBoosters = withBoosters;
  areBoostersDue = true;
  nextStep = game.initParams->isAIPlayer ? static_cast<int>(game.level.tutorialMatches.size()) : 0;
  UpdateTutorialMatches(true);
  PutBoostersAfterLastStep();
}

void Tutorial::UpdateTutorialMatches(bool isBoardSettled) {
  if (tutorialAction) tutorialAction->isBoardSettled = isBoardSettled;
  if (tutorialAction || !isBoardSettled || game.isUserInteractionSuspended()) return;

  // A player who is quick after a move that is not scripted may pass a step over.
  const int move = game.board->userMovesCount;
  if (move < nextStep) return;
  nextStep = move + 1;
  const auto& matches = game.level.tutorialMatches;
  if (move < std::ssize(matches) && matches[move].isEnabled) StartStep(move);
  PutBoostersAfterLastStep();
}

void Tutorial::StartStep(int index) {
  const auto& matches = game.level.tutorialMatches;
  ShowTutorialMaskAction::Parameters step{
      .match = matches[index], .game = &game, .onEnd = [this] { OnTutorialEnd(); }};
  if (index + 1 < std::ssize(matches)) step.onMiddle = [this] { OnTutorialMiddle(); };

  tutorialAction = std::make_shared<ShowTutorialMaskAction>();
  tutorialAction->Init(std::move(step));
  game.board->nonChangeStateActionMenager.AddAction(tutorialAction);
}

void Tutorial::OnTutorialMiddle() { isBetweenSteps = game.board->isInteractionSuspended = true; }

void Tutorial::OnTutorialEnd() {
  if (isBetweenSteps) isBetweenSteps = game.board->isInteractionSuspended = false;
  tutorialAction = nullptr;
  PutBoostersAfterLastStep();
}

void Tutorial::PutBoostersAfterLastStep() {
  const auto stepsToCome = game.level.tutorialMatches | std::views::drop(nextStep);
  if (!areBoostersDue || tutorialAction || std::ranges::any_of(stepsToCome, &TutorialMatch::isEnabled))
    return;
  areBoostersDue = false;
  game.PutBoosters(putBoosters);
}

}  // namespace rivetta::NXMatch3
