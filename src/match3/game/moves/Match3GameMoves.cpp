// What the player does on a board, and what it earns.
#include "engine/scene/GameObject.h"
#include "match3/game/Match3Game.h"
#include "match3/game/StageState.h"
#include "match3/game/actions/swap/PowerupList.h"
#include "match3/game/actions/swap/SwapToMatchAction.h"
#include "match3/game/boosters/HammerBooster.h"
#include "match3/game/boosters/HammerHitAction.h"
#include "match3/game/boosters/PowerupPlacementHandler.h"
#include "match3/game/moves/SwitchSlotsArguments.h"
#include "match3/model/board/Slot.h"
#include "match3/model/chips/Chip.h"
#include "match3/model/obstacles/bubbles/BubblesBoardComponent.h"
#include "match3/model/obstacles/buried/BurriedElements.h"
#include "match3/view/effects/Match3Particles.h"
#include "match3/view/hints/ShowPotentialMatchAction.h"
#include "match3/view/hints/ShowSwapNotPossibleAction.h"

namespace rivetta::NXMatch3 {

namespace {

bool CanBeSwiped(const Slot& slot) {
  return !slot.isSlotMatchingSuspended() && !slot.isSlotGravitySuspended() && !slot.isSlotSwipingSuspended();
}

// One-sided on purpose of the swipe: the starting cell must be free to move and must not forbid
// this target, while the target need only accept swaps. A to B can therefore pass where B to A
// fails.
bool CanSwap(const Slot& from, const Slot& to) {
  return CanBeSwiped(from) && !to.isSlotSwapSuspended() && !from.isSlotSwipingSuspendedForSlot(&to) &&
         !from.isSwipeSuspendedTo(&to);
}

// A goal is pointed out once fewer than this many of its items remain.
int NearlyDoneCount(ChipType chipType) {
  // The caller compares with a strict less-than, so 6 remaining chips qualify and 7 do not. The 0
  // for other types keeps their goals from being pointed out.
  switch (chipType) {
    case ChipType::Chip: return 7;
    case ChipType::BurriedElement: return 5;
    case ChipType::FallingGingerbreadMan: return 2;
    default: return 0;
  }
}

void WobbleChips(const Match3Board& board, auto isWanted) {
  for (const Slot* slot : board.sortedSlotsUpdateList) {
    // Cells without a chip are skipped before the predicate runs, so it can take a reference.
    if (Chip* chip = slot->chip(); chip && isWanted(*chip))
      chip->Wobble(&WobbleAnimation::chipWobbleSettings());
  }
}

}  // namespace

// Both cells are checked before their positions are read. A null cell just gives false, without
// the "not possible" animation that the overload by arguments can start.
bool Match3Game::TrySwitchSlots(Slot* slot1, Slot* slot2, bool instant) {
  return slot1 && slot2 && TrySwitchSlots(slot1->position, slot2->position, instant);
}

bool Match3Game::TrySwitchSlots(IntVector2 pos1, IntVector2 pos2, bool instant) {
  return TrySwitchSlots(SwitchSlotsArguments{.pos1 = pos1, .pos2 = pos2, .instant = instant});
}

// Returns true once the swap has been started, which says nothing about whether it will make a
// match. Each refusal comes before the statistics are touched, so a rejected swipe leaves no
// recorded move.
bool Match3Game::TrySwitchSlots(SwitchSlotsArguments arguments) {
  Slot* from = GetSlot(arguments.pos1);
  Slot* to = GetSlot(arguments.pos2);
  // Refused silently, since there is either no input allowed or no cell to animate. A missing or
  // unwilling target, by contrast, gets the "not possible" animation below.
  if (isUserInteractionSuspended() || !from) return false;
  if (!to || !CanSwap(*from, *to)) {
    TryShowSwitchNotPossible(arguments);
    return false;
  }

  PowerupList powerups;
  powerups.Add(from->chip());
  powerups.Add(to->chip());
  auto moveType = GameStats::MoveType::Match;
  // Mixing is tested first, so a swap that counts as both a mix and an activation is recorded as a
  // mix only. A swap that is neither keeps the type Match.
  if (powerups.isMixingPowerups()) {
    moveType = GameStats::MoveType::PowerupMix;
    ++board->gameStats.powerupsMixed;
  } else if (powerups.isActivatingPowerup()) {
    moveType = GameStats::MoveType::PowerupActivation;
    ++board->gameStats.powerupsUsedBySwipe;
  }
  RecordMove(arguments.pos1, arguments.pos2, moveType);
  board->matchCounter.OnUserMadeMove();

  // The whole arguments travel along with the action, so an export that the preview has already
  // made is shared with it and not rebuilt.
  board->actionManager.Start<SwapToMatchAction>(
      SwapToMatchAction::SwapActionProperties{.slot1 = from,
                                              .slot2 = to,
                                              .isInstant = arguments.instant,
                                              .bolts = arguments.bolts,
                                              .switchSlotsArgument = arguments});
  return true;
}

void Match3Game::TryShowSwitchNotPossible(IntVector2 pos1, IntVector2 pos2) {
  TryShowSwitchNotPossible(SwitchSlotsArguments{.pos1 = pos1, .pos2 = pos2});
}

void Match3Game::TryShowSwitchNotPossible(const SwitchSlotsArguments& arguments) {
  Slot* from = GetSlot(arguments.pos1);
  // The starting chip is the one that would move, so a cell that cannot be swiped shows nothing.
  if (!from || !CanBeSwiped(*from)) return;
  const Slot* to = GetSlot(arguments.pos2);
  // The target may lie where there is no cell. The wobble is then off, and the action gets the
  // bare position instead of a cell.
  const bool wobble = to && to->isSlotGravitySuspendedByComponent();
  board->actionManager.Start<ShowSwapNotPossibleAction>(
      ShowSwapNotPossibleAction::SwapChipsParams{this, from, arguments.pos2, wobble});
}

void Match3Game::TapOnSlot(IntVector2 position, std::shared_ptr<SwapParams> swapParams) {
  Slot* slot = GetSlot(position);
  if (isUserInteractionSuspended() || !slot || !slot->chip() || slot->isTapToActivateSuspended()) return;

  // A tap has no second cell, so the same position fills both ends of the record.
  RecordMove(position, position, GameStats::MoveType::PowerupTap);
  if (slot->chip()->isPowerup()) ++board->gameStats.powerupsUsedByTap;
  // The record and the counter above are already written when this check stops a tap; only the
  // destruction depends on it.
  if (!slot->canBeTappedToActivate()) return;

  auto tap = std::make_shared<SlotDestroyParams>();
  tap->isFromTap = true;
  // Moved out of a by-value parameter, so the destruction takes over this reference to the swap.
  tap->swapParams = std::move(swapParams);
  slot->OnDestroySlot(std::move(tap));
}

void Match3Game::RecordMove(IntVector2 from, IntVector2 to, GameStats::MoveType type) {
  board->gameStats.moves.push_back({from, to, type, board->currentFrameIndex});
}

void Match3Game::OnUserMadeMove() {
  // The counters and time stamps are updated first, so that the screen refresh and the
  // remaining-moves query below run against the new state.
  ++board->userMovesCount;
  board->lastTimeWhenUserMadeMove = board->currentTime;
  board->lastFrameWhenUserMadeMove = board->currentFrameIndex;
  gameScreen->UpdateMovesCount();
  board->ResetMatchesInBoard();

  const int left = MovesRemaining();
  // Exact values, so the goals wobble once as the count passes each mark and not on the moves
  // between.
  if (left == 5 || left == 10 || left == 15) HighlightAllGoals();
  if (board->bubblesBoardComponent) board->bubblesBoardComponent->OnUserMadeMove();
  // The banner at 5 is unconditional, while 3, 2 and 1 need hasMoreMoves. With 3 left and the flag
  // off nothing is shown; with 1 left and the flag on it reads "Last Move".
  if (left == 5 || (board->hasMoreMoves && left >= 1 && left <= 3)) {
    gameScreen->ShowMovesBanner(left == 1 ? "Last Move" : fmt::format("{0} Moves", left));
  }
}

void Match3Game::OnPickupGoal(GoalBase* goal, const SlotDestroyParams* destroyParams) {
  // Surplus items of a finished goal stop here, so they add to no statistic and set off no second
  // celebration.
  if (!goal || goal->IsComplete()) return;

  GameStats& stats = board->gameStats;
  // Exactly one counter goes up for each pickup, and the bomb is asked first: an item hit by a
  // bomb during a swap counts for powerups, not for the user's match. No parameters at all counts
  // as inertia.
  if (destroyParams && destroyParams->isHitByBomb) {
    ++stats.goalsFromPowerups;
  } else if (destroyParams && destroyParams->isFromSwap) {
    ++stats.goalsFromUserMatches;
  } else {
    ++stats.goalsFromInertion;
  }

  // The goal has to take the item before anything is shown, because the widget, the particles and
  // the celebration all depend on the state after this pickup.
  goals.OnPickupGoal(goal);
  ShowGoalCollected(*goal);
  Play(SFXType::CollectGoal);
  // The goal was incomplete on entry, so finding it complete here means that this very pickup
  // finished it.
  if (goal->IsComplete()) CelebrateGoal(*goal);
  if (goals.isAllGoalsComplete()) Play(SFXType::GoalsComplete);
}

void Match3Game::ShowGoalCollected(const GoalBase& goal) {
  gameScreen->UpdateCollectedCount(goal);
  const GameObject* widget = gameScreen->GoalWidget(&goal);
  if (!widget) return;

  const Vec3 position = WorldToBoardPosition(widget->position());
  if (!goal.IsComplete()) {
    particles->CreateParticles(position, PositionType::OnUIGoalCollected);
  } else if (GameObject* burst = particles->CreateParticles(position, PositionType::GoalComplete)) {
    // The parent is changed before the local position is set, because that position is relative to
    // the parent. Sharing the widget's parent and local position puts the burst right on the
    // widget.
    burst->SetParent(widget->parent(), Keep::WorldPlacement);
    burst->SetLocalPosition(widget->localPosition());
  }
}

void Match3Game::CelebrateGoal(const GoalBase& goal) {
  Play(SFXType::GoalsComplete);
  HighlightAllGoals();
  // Only goals for plain chips have a colour to look for on the board; other goals end with the
  // sound and the wobble.
  if (goal.config.chipType != ChipType::Chip) return;
  for (const Slot* slot : board->sortedSlotsUpdateList) {
    Chip* chip = slot->chip();
    if (!chip || chip->chipType != ChipType::Chip || chip->itemColor != goal.config.itemColor) continue;
    // The chips still on the board play their destruction effect as a flourish, but nothing here
    // destroys them.
    particles->CreateParticles(chip, PositionType::OnDestroyChip, chip->chipType, chip->itemColor);
  }
}

// Incremented before the call, so the screen receives the new total: 4 coins become 5 and 5 is
// shown.
void Match3Game::OnCollectCoin() { gameScreen->SetCoinsCount(++board->currentCoins); }

void Match3Game::OnCollectedMoreMoves(int count) {
  board->collectedAdditionalMoves += count;
  gameScreen->UpdateMovesCount();
  // A count of zero still refreshes the display but makes no sound.
  if (count >= 1) Play(SFXType::CollectMoreMoves);
}

void Match3Game::OnScoreAdded(int score) {
  board->userScore += score;
  gameScreen->UpdateScore();
}

void Match3Game::HighlightAllGoals() {
  // Buried elements are wobbled through their own board object, and the chips by walking the
  // cells.
  board->burriedElements.WobbleAll();
  WobbleChips(*board, [](const Chip& chip) { return chip.isPartOfActiveGoal(); });
}

void Match3Game::HighlightGoal(const GoalBase& goal) {
  if (goal.config.chipType == ChipType::BurriedElement) return board->burriedElements.WobbleAll();
  WobbleChips(*board,
              [&](const Chip& chip) { return chip.IsCompatibleWithPickupGoal(goal.config.chipTypeDef()); });
}

void Match3Game::TryHighlightGoals() {
  for (const auto& goal : goals.goals) {
    // Remaining counts of 6 for chips, 4 for buried elements and 1 for gingerbread men are the
    // highest that still pass.
    if (!goal->IsComplete() && goal->RemainingCount() < NearlyDoneCount(goal->config.chipType))
      HighlightGoal(*goal);
  }
}

void Match3Game::Callback_ShowActivatePowerup(HammerBooster& powerup) {
  // Any of these states makes the button press a silent no-op, checked before stock so that the
  // purchase dialog cannot open in them either.
  if (isTutorialActive() || board->isGameEnded || board->isShufflingBoard || board->isEndConditionReached ||
      isUserInteractionSuspended()) {
    return;
  }
  if (powerup.ownedCount() < 1) {
    // The dialog may answer after the game is gone, so the callback holds a handle and checks it
    // instead of keeping a bare pointer.
    return gameScreen->ShowBuyPowerupDialog(powerup, [self = Handle(this)](bool success) {
      if (self) self->Callback_OnBuyPowerupComplete(success);
    });
  }
  PowerupPlacementHandler* placement = gameScreen->powerupPlacement();
  if (!placement) return;
  placement->Show(
      {.powerup = &powerup, .game = this, .onComplete = [this](const PlacementCompleteArguments& result) {
         Callback_OnPlacePowerup(result);
       }});
  // Stays set until Callback_OnPlacePowerup clears it, which happens for a cancelled placement
  // too.
  board->isPowerupSelectionActive = true;
  showMatchAction->Stop();
}

void Match3Game::Callback_OnPlacePowerup(const PlacementCompleteArguments& result) {
  // The flag and the buttons are reset ahead of the cancel check, or backing out would leave the
  // board in selection mode.
  board->isPowerupSelectionActive = false;
  gameScreen->RefreshPowerups();
  if (result.isCancel()) return;

  // Spent and counted as used by the placement.
  HammerBooster& powerup = *result.powerup;
  board->actionManager.Start<HammerHitAction>(powerup.type, result.targetSlot);

  StageState& stage = *gameScreen->stageState();
  // Any type other than Hammer is counted as a power hammer, so a third type would need its own
  // case here.
  ++(powerup.type == PowerupType::Hammer ? stage.hammersUsed : stage.powerHammersUsed);
}

// The outcome does not matter, since the buttons are simply redrawn. A purchase does not reopen
// the placement; the player presses the button again.
void Match3Game::Callback_OnBuyPowerupComplete(bool /*success*/) { gameScreen->RefreshPowerups(); }

}  // namespace rivetta::NXMatch3
