/*
 * Turns pointer presses into taps and swaps on the board, one gesture at a time, with all its
 * state in mouseParams. DoUpdate either steps a release that is waiting for its preview or feeds
 * the pointer to the preview and the gesture. A press locks its cell; a swipe past the threshold
 * is tried out on the board, and is then previewed, handed to the game to fail, or ignored while
 * the finger stays down. On release the gesture is copied, its preview and locks are cleared, and
 * only then is the move made. Chips exchanged for a preview must be kept by a successful move or
 * put back.
 */
#include "match3/game/input/PlayerInput.h"

#include <cmath>
#include <utility>

#include "app/input/InputHandler.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "match3/game/Match3Game.h"
#include "match3/game/actions/swap/SwapParams.h"
#include "match3/game/input/PlayerInputFollower.h"
#include "match3/game/pieces/ChipViews.h"
#include "match3/game/previews/AffectorSettings.h"
#include "match3/game/previews/MixClass.h"
#include "match3/view/effects/Match3Particles.h"

namespace rivetta::NXMatch3 {

namespace {

// Whether a swipe between the cells is stopped by one of them, or by a wall.
bool IsSwipeBlocked(const Slot& from, const Slot& to) {
  // The pressed cell is not asked about isSlotSwapSuspended here, because OnMouseDown takes no
  // cell for which that holds.
  return to.isSlotSwapSuspended() || from.isSlotSwipingSuspended() ||
         from.isSlotSwipingSuspendedForSlot(&to) || from.isSwipeSuspendedTo(&to);
}

}  // namespace

void PlayerInput::Init(Match3Game& level) {
  game_ = &level;
  findMatches.Init(level.board.get());
  // A later Init keeps the same lock and only sets its flags again.
  if (!mainLock) mainLock = lockContainer.NewLock();
  mainLock->isSlotGravitySuspended = true;
  mainLock->isChipGravitySuspended = true;
  mainLock->isChipGeneratorSuspended = true;
  mainLock->isSlotMatchingSuspended = true;
  mainLock->isDestroySuspended = true;
  mainLock->isAvailableForSeekingMissileSuspended = true;
  mainLock->isAvailableForDiscoBombSuspended = true;
  mainLock->isAttachGrowingElementSuspended = true;
}

void PlayerInput::SetCamera(Camera* camera) { mainCamera = camera; }

void PlayerInput::OnEnable() {
  if (follower) follower->SetActive(false);
}

Vec3 PlayerInput::WorldPos(Vec2 screenPoint) const {
  const float boardDepth = game_->boardContainer->position().z;
  // The depth gap serves as the distance along the ray: a camera at z -10 over a board at z 0
  // gives 10. The point's own z is then replaced by the board's.
  const float distance = std::abs(boardDepth - mainCamera->gameObject().position().z);
  return {Vec2(mainCamera->ScreenPointToRay(screenPoint).PointAt(distance)), boardDepth};
}

Vec3 PlayerInput::LocalMatch3Pos(Vec2 screenPoint) const {
  return game_->WorldToBoardPosition(WorldPos(screenPoint));
}

Vec3 PlayerInput::LocalUIPos(Vec2 screenPoint) const {
  return {Vec2(game_->gameScreen->WorldToScreenLocal(WorldPos(screenPoint))), 0};
}

Slot* PlayerInput::GetSlot(Vec3 localPosition) const {
  return game_->GetSlot(game_->ClosestBoardPositionFromLocalPosition(localPosition));
}

float PlayerInput::swipeThreshold() const { return game_->slotPhysicalSize.x * sizeToSwitch; }

void PlayerInput::DoUpdate() {
  if (!game_) return;
  InputHandler* pointers = game_->gameScreen->inputHandler();
  // The springs are stepped even without a pointer or camera, so that displaced chips still ease
  // back.
  if (!pointers || !mainCamera) return displacement.UpdateDisplaceIntegration();

  if (mouseParams.mouseUpEnum) {
    // The commit ends the gesture, and so replaces the routine within its own step.
    mouseParams.mouseUpEnum.Step();
  } else {
    // The preview is updated before the gesture, so wantsToEnd and canFinish are asked after this
    // frame's update.
    UpdateAffectorOrDisplace(*pointers);
    UpdateSimple(*pointers);
  }
  UpdateFollower(*pointers);
}

void PlayerInput::UpdateAffectorOrDisplace(InputHandler& pointers) {
  AffectorBase* affector = mouseParams.activeAffector;
  if (const auto& settings = Settings::current(); !settings.enableBouncyMode && !settings.inputLineMode) {
    displacement.UpdateDisplaceIntegration();
    if (affector) affector->OnUpdate(LocalMatch3Pos(mouseParams.MousePosition(pointers)));
    return;
  }

  const std::optional<Vec3> finger = displacement.UpdateDisplace(pointers, mouseParams.isMouseDown);
  if (!finger) return;
  if (affector) {
    affector->OnUpdate(*finger);
  } else {
    displacement.ApplyDisplace(*finger);
  }
}

void PlayerInput::UpdateSimple(InputHandler& pointers) {
  // A release already waiting for its preview does not come through here, so a suspension does not
  // drop it.
  if (game_->isUserInteractionSuspended()) return AbandonGesture();

  if (mouseParams.TryFollowNewPress(pointers)) OnMouseDown(mouseParams.MousePosition(pointers));
  if (!mouseParams.isMouseDown) return;

  // SwapActivated is set only on the way to ShowPreview, so activeAffector is not null in that
  // state. A preview that wants to end commits the swap with the finger still down.
  const bool isPreviewOver =
      mouseParams.state == State::SwapActivated && mouseParams.activeAffector->wantsToEnd();
  if (isPreviewOver || mouseParams.IsUp(pointers)) {
    OnMouseUpStart();
  } else if (mouseParams.firstHitSlot && !mouseParams.slotToSwitchWith) {
    // Once a partner is chosen the finger's movement no longer matters, so the swap cannot change
    // direction.
    OnMouseHeld(mouseParams.MousePosition(pointers));
  }
}

void PlayerInput::UpdateFollower(InputHandler& pointers) {
  if (!follower) return;
  const bool isNewPress = followerMouseParams.TryFollowNewPress(pointers);
  if (followerMouseParams.IsUp(pointers)) followerMouseParams.isMouseDown = false;
  if (!followerMouseParams.isMouseDown) return;

  // Hidden while it jumps to a new press, so that it draws no line on the way.
  if (isNewPress) follower->SetActive(false);
  follower->gameObject().SetLocalPosition(LocalMatch3Pos(followerMouseParams.MousePosition(pointers)));
  if (!isNewPress) return;
  follower->SetActive(true);
  follower->Clear();
}

void PlayerInput::OnMouseDown(Vec2 screenPoint) {
  const Vec3 position = LocalMatch3Pos(screenPoint);
  game_->particles->CreateParticles(position, PositionType::ChipTap, noRotation);
  Slot* slot = GetSlot(position);
  if (!slot) return;
  slot->Wobble(&WobbleAnimation::chipWobbleSettings());
  if (slot->isSlotSwapSuspended() || TryDestroyForDeveloper(*slot)) return;

  mouseParams.firstHitSlot = slot;
  // The chip is held apart from its slot because the preview may exchange chips, and EndGesture
  // must take the glow off this one.
  mouseParams.chip = Shared(slot->chip());
  mouseParams.mouseDownPositon = position;
  mouseParams.mouseDownUIPosition = LocalUIPos(screenPoint);
  if (TransformBehaviour* view = ChipViewIn(slot)) view->SetBrightness(chipBrightness);
  mainLock->LockSlot(slot);
  TryActivateTap();
}

bool PlayerInput::TryDestroyForDeveloper(Slot& slot) {
  if (!Settings::current().tapToDestroy || !Platform::current().isDeveloperMode()) return false;
  if (!slot.isSomethingMoveableByGravityInSlot() || slot.isDestroySuspended() ||
      slot.isSlotGravitySuspended()) {
    return false;
  }
  slot.OnDestroySlot(std::make_shared<SlotDestroyParams>());
  return true;
}

// A held powerup shows what tapping it will do.
void PlayerInput::TryActivateTap() {
  // Held frames call this again, so a cell that becomes tappable later still gets its preview, but
  // only once.
  if (mouseParams.state != State::Touch) return;
  Slot* slot = mouseParams.firstHitSlot;
  // The cell is judged without this gesture's own lock, which has to be back on before any return.
  mainLock->UnlockAllAndSaveToTemporaryList();
  const bool isTappable = slot->canBeTappedToActivate() && !slot->isSlotSwapSuspended();
  mainLock->LockTemporaryListAndClear();
  if (!isTappable) return;

  mouseParams.state = State::TapActivated;
  ShowPreview({{.slot = slot}});
  game_->Play(SFXType::ChipTap);
}

void PlayerInput::OnMouseHeld(Vec2 screenPoint) {
  TryActivateTap();

  const Vec2 offset = useUISizeToSwitch ? LocalUIPos(screenPoint) - mouseParams.mouseDownUIPosition
                                        : LocalMatch3Pos(screenPoint) - mouseParams.mouseDownPositon;
  const Vec2 reach = glm::abs(offset);
  const float along = std::max(reach.x, reach.y);
  // Equal reaches name no axis, so the gesture waits. This also catches a finger that has not
  // moved, which would make the division below 0 by 0.
  if (reach.x == reach.y || along <= (useUISizeToSwitch ? uiSizeToSwitch : swipeThreshold())) return;
  // With the default 0.85, an offset of (40, 20) gives 40 / 44.7 = 0.89 and is a swipe to the
  // right, while (40, 30) gives 40 / 50 = 0.8 and cancels the gesture.
  if (along / glm::length(offset) < angleToSwitch) return Cancel();

  if (reach.x > reach.y) {
    TrySwitchSlotsSimple(offset.x > 0 ? IntVector2::right : IntVector2::left);
  } else {
    TrySwitchSlotsSimple(offset.y > 0 ? IntVector2::up : IntVector2::down);
  }
}

void PlayerInput::TrySwitchSlotsSimple(IntVector2 direction) {
  const Slot& pressed = *mouseParams.firstHitSlot;
  const IntVector2 target = pressed.position + direction;

  // The swap is judged without the locks that this gesture has put on the board itself.
  mainLock->UnlockAllAndSaveToTemporaryList();
  if (mouseParams.activeAffector) mouseParams.activeAffector->ReleaseLocks();
  const bool isPreviewed = TrySwitchSlotsSimpleInner(game_->GetSlot(target));
  // Copied because Cancel resets mouseParams, and the state is still needed after it.
  const State state = mouseParams.state;

  // The swipe is refused but the gesture goes on, so the locks lifted above return. The sound
  // plays once per gesture, since a held finger comes here every frame.
  if (!isPreviewed && state != State::SwapToNothingActivated && state != State::CancelSwap) {
    if (!std::exchange(mouseParams.hasPlayedRefusal, true)) game_->Play(SFXType::ChipSwap);
    mainLock->LockTemporaryListAndClear();
    if (mouseParams.activeAffector) mouseParams.activeAffector->ApplyLocks();
    return;
  }

  game_->Play(SFXType::ChipSwap);
  // The gesture's locks are gone before the game is asked to show the failing swap.
  if (!isPreviewed) Cancel();
  if (state == State::SwapToNothingActivated) game_->TrySwitchSlots(pressed.position, target, false);
  if (state == State::CancelSwap) game_->TryShowSwitchNotPossible(pressed.position, target);
  ShowSwipeParticles(pressed, direction);
}

bool PlayerInput::TrySwitchSlotsSimpleInner(Slot* partner) {
  Slot* pressed = mouseParams.firstHitSlot;
  // A finger resting past the threshold would otherwise run the match search every frame. Swiping
  // towards another cell makes a new test.
  if (partner && std::exchange(mouseParams.lastTestedSlotToSwitchWith, partner) == partner) return false;
  if (!partner || IsSwipeBlocked(*pressed, *partner)) {
    mouseParams.state =
        mouseParams.state == State::TapActivated ? State::CancelSwap : State::SwapToNothingActivated;
    return false;
  }
  if (!pressed->chip()) return false;

  // The chips are exchanged just long enough to search for matches. Both calls must stay paired,
  // as the branches below expect the board as it was.
  Slot::SwitchChips(pressed, partner, false);
  const Matches& matches = findMatches.FindAllMatches();
  Slot::SwitchChips(pressed, partner, false);
  const Island* island = matches.GetIsland(pressed->position);
  const Island* partnerIsland = matches.GetIsland(partner->position);
  // One island that covers both cells is credited to the pressed cell alone, so the preview does
  // not get it twice.
  if (partnerIsland == island) partnerIsland = nullptr;

  MixClass& mix = mouseParams.mixClass;
  mix.Clear();
  mix.TryAdd(pressed->chip());
  mix.TryAdd(partner->chip());
  if (!island && !partnerIsland && mix.Count() == 0) {
    mouseParams.state = State::SwapToNothingActivated;
    return false;
  }

  // A disco ball paired with a plain chip is a combination of its own. With two powerups Count is
  // 2 and the mix is previewed instead.
  Slot* discoSlot =
      mix.Count() == 1 && mix.GetChip(ChipType::DiscoBall) ? mix.GetChip(ChipType::DiscoBall)->slot : nullptr;
  Slot* colorSlot = discoSlot == pressed ? partner : pressed;
  // The state is left alone, so the caller treats this as a refusal and the gesture continues.
  if (discoSlot && !(colorSlot->chip() && colorSlot->chip()->canFormColorMatches())) return false;

  mouseParams.state = State::SwapActivated;
  mouseParams.slotToSwitchWith = partner;
  // The caller has lifted the locks, and it does not put them back after a preview.
  mainLock->LockSlot(pressed);
  mainLock->LockSlot(partner);
  if (mix.Count() == 2) {
    ShowPreview({{.slot = pressed, .mixSlot = partner}});
  } else if (discoSlot) {
    // The move is told not to exchange the chips, yet areChipsExchanged stays false, so
    // UndoExchange has nothing to put back.
    mouseParams.isSlotSwitched = true;
    ShowPreview({{.slot = discoSlot, .mixSlot = colorSlot, .isDiscoCombine = true}});
  } else {
    PreviewSwap(partner, island, partnerIsland);
  }
  return true;
}

void PlayerInput::PreviewSwap(Slot* partner, const Island* island, const Island* partnerIsland) {
  Slot* pressed = mouseParams.firstHitSlot;
  // From here the board really holds the exchanged chips, as it did when the islands were found.
  // The island at the pressed cell therefore belongs to the chip that came from the partner.
  Slot::SwitchChips(pressed, partner, true);
  mouseParams.isSlotSwitched = mouseParams.areChipsExchanged = true;

  const auto side = [](Slot* slot, const Island* match, const Slot* other, const Island* otherMatch) {
    CompositeAffector::SwipedSlot swiped{.slot = slot, .cameFromPosition = other->position};
    swiped.SetMatch(match);
    swiped.SetOtherChipMatch(other, otherMatch);
    return swiped;
  };
  ShowPreview({side(pressed, island, partner, partnerIsland), side(partner, partnerIsland, pressed, island)});
}

void PlayerInput::ShowPreview(std::vector<CompositeAffector::SwipedSlot> swipedSlots) {
  compositeAffector.Init(*game_, std::move(swipedSlots));
  // The same affector serves taps and swaps, so a swipe from a held powerup replaces its tap
  // preview.
  mouseParams.activeAffector = &compositeAffector;
}

void PlayerInput::ShowSwipeParticles(const Slot& from, IntVector2 direction) {
  const float angle = direction.x != 0 ? (direction.x > 0 ? 0.f : 180.f) : (direction.y > 0 ? 90.f : -90.f);
  game_->particles->CreateParticles(from.localPositionOfCenter(), PositionType::ChipSwipeHorizontal,
                                    AngleAxis(angle, axis::forward));
}

void PlayerInput::OnMouseUpStart() {
  if (mouseParams.activeAffector && !mouseParams.activeAffector->canFinish()) {
    mouseParams.mouseUpEnum = DoWaitForActiveAffector();
  } else {
    OnMouseUp();
  }
}

Routine PlayerInput::DoWaitForActiveAffector() {
  for (;;) {
    // The finger is gone, so the preview is updated with the press point until it can finish.
    mouseParams.activeAffector->OnUpdate(mouseParams.mouseDownPositon);
    if (mouseParams.activeAffector->canFinish()) break;
    co_await nextFrame;
  }
  OnMouseUp();
}

void PlayerInput::OnMouseUp() {
  // EndGesture wipes mouseParams, so the rest works from this copy.
  const MouseParams gesture = mouseParams;
  SwitchSlotsArguments arguments{.instant = true, .isAlreadySwitched = gesture.isSlotSwitched};
  // The preview must hand over its results before EndGesture clears it.
  if (gesture.activeAffector) gesture.activeAffector->AddToSwitchSlotArguments(arguments);
  // Made now, so that the move and this function share one.
  const auto affectorExport = arguments.affectorExport();
  EndGesture();

  if (gesture.slotToSwitchWith) {
    CommitSwap(gesture, arguments);
  } else if (gesture.firstHitSlot && !gesture.firstHitSlot->isSlotTouchingSuspended()) {
    const IntVector2 position = gesture.firstHitSlot->position;
    game_->TapOnSlot(position, std::make_shared<SwapParams>(SwapParams{position, position, affectorExport}));
  }
  arguments.Clear();
}

void PlayerInput::CommitSwap(const MouseParams& gesture, SwitchSlotsArguments& arguments) {
  arguments.pos1 = gesture.firstHitSlot->position;
  arguments.pos2 = gesture.slotToSwitchWith->position;
  // On success the exchanged chips stay as they are. A refusal removes the bolts in the arguments
  // and puts the chips back.
  if (game_->TrySwitchSlots(arguments)) {
    gesture.activeAffector->OnBeforeDestroy();
    arguments.affectorExport()->ExecuteOnAfterDestroy();
  } else {
    DiscoBallAffector::RemoveFromGame(arguments.bolts);
    gesture.UndoExchange();
  }
}

// Chips that stayed exchanged without a move would make a match for free.
void PlayerInput::MouseParams::UndoExchange() const {
  if (areChipsExchanged) Slot::SwitchChips(firstHitSlot, slotToSwitchWith, true);
}

// Chips exchanged by a preview are not put back here: OnMouseUp still needs them in place for the
// move, so that is left to the callers.
void PlayerInput::EndGesture() {
  if (mouseParams.activeAffector) mouseParams.activeAffector->Clear();
  lockContainer.UnlockAll();
  if (TransformBehaviour* view = ViewOf(mouseParams.chip.get())) {
    view->SetLocalScale(Vec3(1));
    view->SetBrightness(1);
  }
  mouseParams = {};
}

void PlayerInput::AbandonGesture() {
  // The copy remembers which chips were exchanged, since EndGesture forgets it. They go back after
  // the locks are off.
  const MouseParams gesture = mouseParams;
  EndGesture();
  gesture.UndoExchange();
}

void PlayerInput::Cancel() {
  // Before Init there is no board, and ResetDisplace would reach for one through game().
  if (!game_) return;
  AbandonGesture();
  displacement.ResetDisplace();
}

}  // namespace rivetta::NXMatch3
