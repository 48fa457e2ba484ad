/*
 * Holds the player to one scripted move. Run locks the board and shows the move, waits until the
 * board's count of user moves rises, then unlocks, hides the move and waits for isBoardSettled,
 * which is written from outside. Stop takes the same closing steps and may repeat some that Run
 * has done, so the set locks, the hint and the end callback are each emptied as they are used.
 */
#include "match3/game/tutorial/ShowTutorialMaskAction.h"

#include "match3/game/Match3Game.h"
#include "match3/model/board/Slot.h"
#include "match3/model/chips/Chip.h"
#include "match3/view/hints/ShowPotentialMatchAction.h"

namespace rivetta::NXMatch3 {

void ShowTutorialMaskAction::Init(Parameters step) {
  parameters = std::move(step);
  const TutorialMatch& match = parameters.match;
  swipeSlot = parameters.game->GetSlot(match.slotToSwipe);
  exchangeSlot = parameters.game->GetSlot(match.exchangeSlot);

  provider.Clear();
  provider.Init(parameters.game);
  for (IntVector2 position : match.matchingSlots) provider.AddSlot({position, true});
  for (IntVector2 position : {match.exchangeSlot, match.slotToSwipe}) {
    // For a tap both positions are the same, and this check keeps the cell from being added twice,
    // as it does for a cell already among the matching ones.
    if (!provider.ContainsPosition(position)) provider.AddSlot({position, true});
  }
}

Routine ShowTutorialMaskAction::Run() {
  const Match3Board& board = *parameters.game->board;
  LockAllButTheMove();
  ShowMove();
  swipeChipSlotInfo = {.slot = swipeSlot, .chip = swipeSlot ? Shared(swipeSlot->chip()) : nullptr};
  for (const int movesBefore = board.userMovesCount; board.userMovesCount <= movesBefore;) co_await nextFrame;

  // The step's own locks go before onMiddle, through which the tutorial can suspend interaction on
  // the whole board until the step ends.
  Unlock();
  Call(parameters.onMiddle);
  HideMove();
  while (!isBoardSettled) co_await nextFrame;
  End();
}

void ShowTutorialMaskAction::ShowMove() {
  Match3Game& game = *parameters.game;
  game.tutorialHighlighter.Show(provider);
  game.tutorialHighlighter.ShowGameScreenTutorialMask();

  if (swipeSlot && exchangeSlot) {
    const auto onScreen = [&](const Slot* slot) {
      return game.gameScreen->WorldToScreenLocal(game.LocalToWorldPosition(slot->localPositionOfCenter()));
    };
    game.gameScreen->ShowTutorialHand(onScreen(swipeSlot), onScreen(exchangeSlot), swipeSlot == exchangeSlot);
  }
  // In the main manager, so that the board does not count as settled before the move.
  showPotentialMatchAction = game.board->actionManager.Start<ShowPotentialMatchAction>(
      ShowPotentialMatchAction::InitParams{.game = &game,
                                           .stayInfiniteTime = true,
                                           .tutorialMatch = parameters.match,
                                           .dontStopWhenInvalid = true});
}

void ShowTutorialMaskAction::HideMove() {
  parameters.game->gameScreen->HideTutorialHand();
  if (const auto hint = std::exchange(showPotentialMatchAction, nullptr)) hint->Stop();
  parameters.game->tutorialHighlighter.Hide();
}

void ShowTutorialMaskAction::LockAllButTheMove() {
  Lock& noMatching = *lockContainer.NewLock();
  Lock& noTap = *lockContainer.NewLock();
  Lock& noSwipe = *lockContainer.NewLock();
  noMatching.isSlotMatchingSuspended = true;
  noTap.isSlotTouchingSuspended = true;
  noSwipe.isSlotSwipeSuspended = true;

  const TutorialMatch& match = parameters.match;
  for (Slot* slot : parameters.game->board->sortedSlotsUpdateList) {
    if (!match.Contains(slot->position)) noMatching.LockSlot(slot);
  }
  for (IntVector2 position : match.matchingSlots) {
    if (position != match.slotToSwipe) noSwipe.LockSlot(parameters.game->GetSlot(position));
  }

  // A step counts as a tap if the two cells are one, or if the level lacks either. Past the return
  // below, both pointers are known to be set.
  const bool isTapStep = !swipeSlot || !exchangeSlot || swipeSlot == exchangeSlot;
  if (isTapStep) return noSwipe.LockSlot(swipeSlot);

  noTap.LockSlot(swipeSlot);
  noTap.LockSlot(exchangeSlot);
  AllowOnly(swipeSlot, exchangeSlot);
  // Two powerups combine where the swipe ends, so the direction matters.
  if (swipeSlot->canBeTappedToActivate() && exchangeSlot->canBeTappedToActivate()) {
    noSwipe.LockSlot(exchangeSlot);
  } else {
    // Here either cell may begin the swipe, so each is limited to the other.
    AllowOnly(exchangeSlot, swipeSlot);
  }
}

void ShowTutorialMaskAction::AllowOnly(Slot* slot, Slot* partner) {
  auto lock = std::make_shared<SetLock>(SetLock{.slots = {partner}, .isSwapingSuspended = true});
  slot->AddSetLock(lock);
  // The lock is kept with its slot because Unlock must hand the very same object to RemoveSetLock.
  setLocks.emplace_back(slot, std::move(lock));
}

void ShowTutorialMaskAction::Unlock() {
  lockContainer.UnlockAll();
  for (const auto& [slot, lock] : std::exchange(setLocks, {})) slot->RemoveSetLock(lock);
}

void ShowTutorialMaskAction::End() {
  isAlive = false;
  // Emptied before the call, so it runs at most once, and the callback lives on in the temporary
  // even if it releases the action that held it.
  Call(std::exchange(parameters.onEnd, nullptr));
}

void ShowTutorialMaskAction::Stop() {
  // A step stopped before its move never calls onMiddle, only onEnd.
  Unlock();
  HideMove();
  End();
}

}  // namespace rivetta::NXMatch3
