// The simulation step. Its order is part of the rules: a seed replays a run only while it holds.
#include <algorithm>
#include <ranges>

#include "engine/core/Frame.h"
#include "match3/game/Match3Game.h"
#include "match3/game/input/PlayerInput.h"
#include "match3/model/board/Slot.h"
#include "match3/model/matching/FindMatches.h"
#include "match3/model/obstacles/bubbles/BubblesBoardComponent.h"
#include "match3/model/obstacles/buried/BurriedElements.h"
#include "match3/model/obstacles/conveyor/ConveyorBeltBoardComponent.h"
#include "match3/model/settings/Match3Settings.h"
#include "match3/view/hints/ShowPotentialMatchAction.h"

namespace rivetta::NXMatch3 {

namespace {

// With fewer moves than this left, the hammers are pointed out to a player who seems to need them.
constexpr int fewMoves = 4;

// The view is lazy and refers to the board's own list, so it must not outlive the board, and each
// pass casts the components again. A component of another kind casts to null and is filtered out.
auto ConveyorBeltsOf(const Match3Board& board) {
  const auto asBelt = [](const auto& component) {
    return dynamic_cast<ConveyorBeltBoardComponent*>(component.get());
  };
  return board.boardComponents | std::views::transform(asBelt) |
         std::views::filter([](const auto* belt) { return belt != nullptr; });
}

bool IsWaitingForBubbles(const Match3Board& board) {
  return board.bubblesBoardComponent && board.bubblesBoardComponent->isWaitingForBubblesToBurst();
}

bool IsAnySlotLocked(const Match3Board& board) {
  return std::ranges::any_of(board.sortedSlotsUpdateList,
                             [](const Slot* slot) { return slot->LockCount() > 0; });
}

// Copies the move so that the hint action holds it by value and not through a pointer; null
// becomes an empty optional.
template <class Move>
std::optional<Move> CopyOf(const Move* move) {
  return move ? std::optional(*move) : std::nullopt;
}

float LastMoveTime(const Match3Board& board) {
  float latest = 0;
  for (const Slot* slot : board.sortedSlotsUpdateList) latest = std::max(latest, slot->lastMoveTime());
  return latest;
}

}  // namespace

void Match3Game::Update() {
  if (!initParams) return;
  // animationEnum goes on while the board stands still, so it can play before the start and during
  // a suspension.
  if (!gameStarted || board->isUpdateSuspended) {
    animationEnum.StepOrClear();
    return;
  }
  const float deltaTime = frame::Seconds() * initParams->timeScale;
  // Each iteration advances the board by the full deltaTime: a frame of 0.02 s with a time scale
  // of 2 and 3 iterations moves it on by 0.12 s. A count of 0 or less still gives one step.
  for (int iteration = 0; iteration < std::max(1, initParams->iterations); ++iteration) {
    StepSymulation(deltaTime, iteration);
    if (board->isGameEnded) break;
  }
}

void Match3Game::StepSymulation(float deltaTime, int iteration) {
  animationEnum.StepOrClear();
  board->matchCounter.Update(deltaTime);
  // Belts count as suspended until PollConveyors has looked at them, and they stay so through a
  // shuffle, which leaves the step early.
  board->isAnyConveyorMoveSuspended = true;
  if (board->isShufflingBoard) {
    shuffleBoardAnimation.StepOrClear();
    return;
  }

  // Input is handled once per frame, however many iterations follow.
  if (iteration == 0) input->DoUpdate();
  // The clock is set before the actions run, since VanishAction::Run adds currentDeltaTime to its
  // own time.
  board->currentTime += deltaTime;
  board->currentDeltaTime = deltaTime;
  board->isDirtyInCurrentFrame = false;
  board->actionManager.OnUpdate(deltaTime);
  board->nonChangeStateActionMenager.OnUpdate(deltaTime);
  if (board->slots.empty()) return;

  for (Slot* slot : board->sortedSlotsUpdateList) slot->OnUpdate(deltaTime);
  // Taken before matches and belts set anything moving again.
  const float boardIdle = LastMoveTime(*board);
  FindAndProcessMatches();
  FindPossibleMoves();
  const bool arePowerupsAvailable =
      !board->powerupActivations.powerups.empty() || !board->powerupCombines.combines.empty();

  const bool isConveyorDue = PollConveyors();
  UpdateBoardComponents(deltaTime);
  CheckEndGameConditions();
  ShuffleOrSettle(arePowerupsAvailable, isConveyorDue, boardIdle);
  ++board->currentFrameIndex;
}

void Match3Game::FindAndProcessMatches() {
  const Matches& matches = board->findMatches.FindAllMatches();
  const bool mustWait =
      Match3Settings::instance().generalSettings.waitTillBoardStopsForMatches && isAnySlotMoving();
  if (!mustWait) ProcessMatches(matches, nullptr);
  // Stored even when processing has to wait, so that pending matches keep isBoardFullySettled
  // false.
  board->currentMatchesCount = matches.MatchesCount();
}

void Match3Game::FindPossibleMoves() {
  board->potentialMatches.FindPotentialMatches(this);
  board->powerupCombines.Fill(this);
  board->powerupActivations.Fill(this);
}

// Belts move together or not at all. Answers whether one still owes a move.
bool Match3Game::PollConveyors() {
  bool isDue = false;
  board->isAnyConveyorMoveSuspended = input->isActive();
  for (ConveyorBeltBoardComponent* belt : ConveyorBeltsOf(*board)) {
    board->moveCountWhenConveyorTookAction =
        std::max(board->moveCountWhenConveyorTookAction, belt->lastMoveConveyorTookAction());
    if (belt->IsMoveConveyorSuspended()) {
      board->isAnyConveyorMoveSuspended = true;
      break;
    }
    isDue |= belt->needsToActivateConveyor();
  }
  return isDue;
}

void Match3Game::UpdateBoardComponents(float deltaTime) {
  // Read before the components update, so that the step in which the belts come to a stop can be
  // recognised.
  const bool wasConveyorMoving = isConveyorMoving();
  for (const auto& component : board->boardComponents) component->Update(deltaTime);
  board->burriedElements.Update(deltaTime);

  // What follows must see the board as the belts have left it.
  if (wasConveyorMoving && !isConveyorMoving()) {
    // These matches are counted here but not processed until a later step. Meanwhile a count above
    // 0 keeps the board from being shuffled or reported as settled.
    board->currentMatchesCount = board->findMatches.FindAllMatches().MatchesCount();
    FindPossibleMoves();
  }
}

void Match3Game::ShuffleOrSettle(bool arePowerupsAvailable, bool isConveyorDue, float boardIdle) {
  const bool isAtRest = isBoardFullySettled() && !isConveyorMoving();
  // Only a board at rest that offers neither a match nor a powerup is shuffled. Returning here
  // leaves isBoardSettled as an earlier step set it and does not report the move as settled.
  if (isAtRest && isShuffleEnabled && !board->isGameEnded && !arePowerupsAvailable && !input->isActive() &&
      board->potentialMatches.MatchesCount() == 0) {
    return ShuffleBoard();
  }

  const bool isSettled = isAtRest && !isConveyorDue && !IsAnySlotLocked(*board);
  // Reports a settling once, however long the board then rests. With lastSettledMove at 4 and 5
  // moves made, the call happens and later steps compare 5 with 5. Two moves made before the board
  // settles share one call.
  if (isSettled && board->userMovesCount > board->lastSettledMove) {
    board->lastSettledMove = board->userMovesCount;
    OnMoveSettled();
  }
  board->isBoardSettled = isSettled;
  tutorial.UpdateTutorialMatches(isSettled && !board->isGameEnded);

  // Decided before the AI player acts, so that nothing FindBestMove changes can affect the answer
  // in this step.
  const bool isHintDue = IsHintDue(arePowerupsAvailable, boardIdle);
  if (initParams->isAIPlayer && isSettled && !board->isGameEnded && !isUserInteractionSuspended()) {
    aiPlayer.FindBestMove();
  }
  if (isHintDue) ShowHint();
  outlines->RenderLayers(*this);
}

void Match3Game::OnMoveSettled() {
  // Tests the count before raising it, so that goals are highlighted at every second settling:
  // counts 0 and 2 pass by, 1 and 3 highlight.
  if (movesSettledCount++ % 2 == 1) TryHighlightGoals();

  if (MovesRemaining() < fewMoves) {
    const PotentialMatch best = hints.GetBestPotentialMatchAction();
    // Arrows appear when no match is on offer or the best one falls short of the remaining goals:
    // 2 out of 5 shows them, 5 out of 5 does not. Showing them skips ReinitPowerups.
    if (!best.isActive() || best.actionScore.goalsCount < hints.TotalSlotsGoalsRemainingCount()) {
      return gameScreen->ShowArrowsOnAvailablePowerups();
    }
  }
  gameScreen->ReinitPowerups();
}

bool Match3Game::IsHintDue(bool arePowerupsAvailable, float boardIdle) {
  const bool isBusy = board->currentMatchesCount > 0 || !board->actionManager.isEmpty() || input->isActive();
  if (isBusy || showMatchAction->isAlive || isUserInteractionSuspended() || board->isGameEnded ||
      board->isPowerupSelectionActive) {
    return false;
  }
  const auto times = ShowPotentialMatchAction::settings().GetPotentialTimesAction(
      level.suggestMoveSetting, !board->powerupCombines.combines.empty(), this);
  // Both waits must have run out, and boardIdle is a point in time, not a span. With limits of 5
  // and 2, a move at 10 and the last motion at 14, the hint is due once the clock passes 16.
  return board->currentTime - board->lastTimeWhenUserMadeMove > times.idleTimeBeforeShowMatch &&
         board->currentTime - boardIdle > times.boardIdleTimeBeforeShowMatch &&
         (arePowerupsAvailable || board->potentialMatches.MatchesCount() > 0);
}

void Match3Game::ShowHint() {
  const PotentialMatch hint = hints.ChooseHint();
  if (!hint.isActive()) return;
  showMatchAction->Init({.game = this,
                         .powerupCombine = CopyOf(hint.powerupCombine),
                         .powerupActivation = CopyOf(hint.powerupActivation),
                         .potentialMatch = CopyOf(hint.potentialMatch),
                         .userMoveWhenShow = board->userMovesCount,
                         .movesCountWhenConveyorTookAction = board->moveCountWhenConveyorTookAction});
  // The hint goes to the second manager because isBoardFullySettled asks whether actionManager is
  // empty; a hint there would keep the board unsettled. The same action object is used again each
  // time, which works because IsHintDue refuses while it is alive.
  board->nonChangeStateActionMenager.AddAction(showMatchAction);
}

void Match3Game::ApplySlotGravityForAllSlots() {
  for (Slot* slot : board->sortedSlotsUpdateList) slot->ApplySlotGravity();
}

bool Match3Game::isAnySlotMoving() const {
  return std::ranges::any_of(board->sortedSlotsUpdateList, &Slot::isMoving);
}

bool Match3Game::isConveyorMoving() const {
  return std::ranges::any_of(ConveyorBeltsOf(*board), &ConveyorBeltBoardComponent::isMoving);
}

bool Match3Game::isBoardFullySettled() const {
  return board->currentMatchesCount == 0 && board->actionManager.isEmpty() && !isAnySlotMoving();
}

bool Match3Game::isUserInteractionSuspended() const {
  return board->isInteractionSuspended || board->isInteractionSuspendedBecausePowerupAnimation() ||
         IsWaitingForBubbles(*board);
}

// A tutorial waits for the board to settle, which it cannot while a belt owes a move, and belts wait
// for the bubbles. So the tutorial must not hold either of them up in turn.
bool Match3Game::isBubblesSuspended() const {
  // Once the end condition is reached the exception lapses, and a suspended interaction holds the
  // bubbles even if a tutorial caused it.
  const bool isOnlyTutorialWaiting = tutorial.isSuspendingInteraction() && !board->isEndConditionReached;
  return board->isGameEnded || (board->isInteractionSuspended && !isOnlyTutorialWaiting);
}

bool Match3Game::isConveyorSuspended() const { return isBubblesSuspended() || IsWaitingForBubbles(*board); }

}  // namespace rivetta::NXMatch3
