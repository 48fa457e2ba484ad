/*
 * Moves what lies on a belt one cell on, once the board has come to rest after a user move.
 * StartMove locks cells and hands the components to their target cells at once; after that
 * UpdateMove only lets the views catch up. Each listed cell has one movement, and on an open belt
 * the last one gets legs that lead back to the start, by a jump or through pipes. Arrive frees a
 * target cell, and FinishMove drops the carried components, releases the locks and applies
 * gravity.
 */
#include "match3/model/obstacles/conveyor/ConveyorBeltBoardComponent.h"

#include <algorithm>

#include "match3/game/Match3Game.h"
#include "match3/game/input/PlayerInput.h"
#include "match3/model/board/Match3Board.h"
#include "match3/model/board/Slot.h"
#include "match3/model/level/ConveyorBelts.h"
#include "match3/model/level/SlotDefinition.h"
#include "match3/model/matching/FindMatches.h"
#include "match3/model/settings/Match3Settings.h"
#include "match3/model/settings/PipeSettings.h"
#include "match3/view/TransformBehaviour.h"
#include "match3/view/conveyor/ConveyorBeltBehaviour.h"
#include "match3/view/effects/Match3Particles.h"
#include "match3/view/elements/PipeBehaviour.h"
#include "match3/view/pieces/ChipBehaviour.h"

namespace rivetta::NXMatch3 {

namespace {

// Calls `visit` with each view of that kind among the components.
template <class View, class Visit>
void ForEachView(const std::vector<std::shared_ptr<SlotComponent>>& components, Visit visit) {
  for (const auto& component : components) {
    if (View* view = component->GetComponentBehaviour<View>()) visit(*view);
  }
}

const PipeSettings& Pipes() { return Match3Settings::instance().pipeSettings; }

}  // namespace

const ConveyorBeltBoardComponent::Settings& ConveyorBeltBoardComponent::settings() {
  return Match3Settings::instance().Get<Settings>("conveyorBeltSettings");
}

void ConveyorBeltBoardComponent::Init(Match3Game* owner, const ConveyorBelt& conveyorBeltDef,
                                      ConveyorBeltBehaviour* view) {
  game = owner;
  beh = view;
  for (const ConveyorBeltLinearSegment& segment : conveyorBeltDef.segmentList) {
    for (const SlotDefinition& definition : segment.slotList) {
      // Positions without a cell are left out, so the cells on either side of such a gap follow
      // each other directly.
      if (Slot* slot = game->GetSlot(definition.position)) allSlotsList.push_back(slot);
    }
  }

  // One lock carries all these suspensions, so they are applied to a cell and lifted from it
  // together.
  globalLock = lockContainer.NewLock();
  globalLock->isAvailableForDiscoBombSuspended = true;
  globalLock->isSlotMatchingSuspended = true;
  globalLock->isChipGeneratorSuspended = true;
  globalLock->isDestroySuspended = true;
  globalLock->isSlotGravitySuspended = true;

  for (std::size_t i = 0; i < allSlotsList.size(); ++i) {
    // The modulo closes the ring: with 4 cells, index 3 leads to (3 + 1) % 4 = 0.
    moveList.push_back({.fromSlot = allSlotsList[i], .toSlot = allSlotsList[(i + 1) % allSlotsList.size()]});
  }
  // Legs mark a movement as a way back. On a loop the last step stays without them and runs like
  // the others.
  if (!conveyorBeltDef.isLoop && !moveList.empty()) AddWayBack(moveList.back(), conveyorBeltDef);
  Tint(settings().colorWhenMoved);
}

void ConveyorBeltBoardComponent::AddWayBack(Movement& movement, const ConveyorBelt& belt) const {
  const Vec3 last = movement.fromSlot->localPositionOfCenter();
  const Vec3 first = movement.toSlot->localPositionOfCenter();
  if (settings().shouldJump) {
    movement.linearMoves = {{.startPosition = last, .endPosition = first, .isJump = true}};
    movement.durationScale = 3;
    return;
  }

  const Vec3 pastEnd =
      game->LocalPositionOfCenter(movement.fromSlot->position + belt.lastSegment().direction());
  const Vec3 beforeStart =
      game->LocalPositionOfCenter(movement.toSlot->position - belt.firstSegment().direction());
  // Out past the last cell, a wait at that point while the entrance pipe moves, then in from
  // before the first cell. Each leg starts from its own position, so the gap between the pipes is
  // never shown as travel.
  movement.linearMoves = {
      {.startPosition = last, .endPosition = pastEnd, .resetVisuallyWhenStart = true},
      {.startPosition = pastEnd, .endPosition = pastEnd, .pipe = beh ? beh->entrancePipe : nullptr},
      {.startPosition = beforeStart,
       .endPosition = first,
       .resetVisuallyWhenStart = true,
       .pipe = beh ? beh->exitPipe : nullptr}};
  // With a `pipeDuration` of 0.5 this way back takes 1. The three legs share the travel curve's
  // output equally.
  movement.durationScale = 2;
}

bool ConveyorBeltBoardComponent::needsToActivateConveyor() const {
  return movesCountWhenTookAction < game->board->userMovesCount;
}

bool ConveyorBeltBoardComponent::IsMoveConveyorSuspended() const {
  return game->input->isActive() ||
         std::ranges::any_of(GetSlotsToCheck(), [this](Slot* slot) { return IsBusy(*slot); });
}

bool ConveyorBeltBoardComponent::IsBusy(Slot& slot) const {
  const Match3Board& board = *game->board;
  if (board.findMatches.matches.GetIsland(slot.position) || slot.isMoveByConveyorSuspended()) return true;
  // An empty cell holds the belt back only while something can still fall into it.
  if (slot.isEmpty() && slot.isReacheableByGeneratorOrChip()) return true;

  // With a rest time of 0.2, a component that last moved at 5.0 keeps its cell busy until about
  // 5.2.
  const float restTime = settings().minTimeNotMoveBeforeCanStartConveyor;
  return std::ranges::any_of(slot.components(), [&](const auto& component) {
    return board.currentTime - component->lastMoveTime() < restTime;
  });
}

void ConveyorBeltBoardComponent::Update(float deltaTime) {
  if (isMoving_) return UpdateMove(deltaTime);

  lockContainer.UnlockAll();
  if (!needsToActivateConveyor() || game->isConveyorSuspended()) return;

  // The belt takes on its active colour while it is still waiting for running actions to end.
  if (beh) Tint(Lerp(beh->GetColor(), settings().colorWhenActive, settings().colorChangeSpeed * deltaTime));
  const Match3Board& board = *game->board;
  if (board.actionManager.isEmpty() && !board.isAnyConveyorMoveSuspended) {
    // Catches up with the board's count instead of adding one, so two user moves made during the
    // wait bring a single belt move.
    movesCountWhenTookAction = board.userMovesCount;
    StartMove();
  }
}

void ConveyorBeltBoardComponent::StartMove() {
  if (beh) colorWhenStartMove = beh->GetColor();
  globalLock->LockSlots(GetSlotsToLock());
  isMoving_ = true;
  movingTime = 0;

  // Everything is lifted before anything is put down, or a loop would run into itself.
  for (Movement& movement : moveList) PickUp(movement);
  for (const Movement& movement : moveList) {
    for (const auto& component : movement.moveComponents) movement.toSlot->AddComponent(component);
  }
}

void ConveyorBeltBoardComponent::PickUp(Movement& movement) {
  movement.isEnded = false;
  movement.currentLinearMoveIndex = 0;
  for (LinearMove& leg : movement.linearMoves) leg.isStarted = leg.isEnded = false;

  // Gathered first and removed in a second loop, since removal changes what the cell holds.
  // Components that do not ride the belt, such as a snow cover, stay behind.
  for (const auto& component : movement.fromSlot->components()) {
    if (component->isMovingWithConveyor()) movement.moveComponents.push_back(component);
  }
  for (const auto& component : movement.moveComponents) component->RemoveFromSlot();
}

void ConveyorBeltBoardComponent::UpdateMove(float deltaTime) {
  const Settings& belt = settings();
  movingTime += deltaTime;
  // During the delay the cells' contents have already changed hands, but their views have not
  // moved yet.
  if (movingTime < belt.delayBeforeMove) return;

  // A moving time of 0.3 with a delay of 0.1 and a duration of 0.4 gives a progress of 0.2 / 0.4 =
  // 0.5.
  const float time = movingTime - belt.delayBeforeMove;
  const float progress = Progress(time, belt.duration);
  const float travelled = belt.travelCurve.Evaluate(progress);
  if (beh) beh->SetTile(travelled);

  for (Movement& movement : moveList) {
    if (movement.isEnded) continue;
    // The way back runs on its own duration, so it may arrive before or after the ordinary steps;
    // the move finishes when both have.
    const bool isWayBack = !movement.linearMoves.empty();
    const float ownProgress =
        isWayBack ? Progress(time, belt.pipeDuration * movement.durationScale) : progress;
    const Pose pose = isWayBack ? AdvanceWayBack(movement, ownProgress)
                                : Pose{LerpUnclamped(movement.fromSlot->localPositionOfCenter(),
                                                     movement.toSlot->localPositionOfCenter(), travelled)};
    ForEachView<TransformBehaviour>(movement.moveComponents, [&](TransformBehaviour& view) {
      view.SetLocalPosition(pose.position);
      view.SetLocalScale(pose.scale);
    });
    if (ownProgress >= 1) Arrive(movement);
  }

  Tint(Lerp(colorWhenStartMove, belt.colorWhenMoved, progress));
  if (std::ranges::all_of(moveList, &Movement::isEnded)) FinishMove();
}

// A belt tuned to take no time arrives at once rather than never.
float ConveyorBeltBoardComponent::Progress(float time, float duration) {
  return duration > 0 ? InverseLerp(0, duration, time) : 1;
}

ConveyorBeltBoardComponent::Pose ConveyorBeltBoardComponent::AdvanceWayBack(Movement& movement,
                                                                            float progress) {
  const auto legCount = static_cast<float>(movement.linearMoves.size());
  const float legsTravelled = Lerp(0.0f, legCount, settings().pipeTravelCurve.Evaluate(progress));
  // With 3 legs, a curve value of 0.5 gives 1.5, which is leg 1 at half way. A value of 1 gives 3,
  // and the clamp keeps that on leg 2, at its end.
  const int index = movement.currentLinearMoveIndex = FloorToInt(Clamp(legsTravelled, 0.0f, legCount - 1));
  // One long step may cross several legs. OnEnd ignores a leg that never started or has already
  // ended, so repeated calls change nothing.
  for (int earlier = 0; earlier < index; ++earlier)
    movement.linearMoves[earlier].OnEnd(movement.moveComponents);

  LinearMove& leg = movement.linearMoves[index];
  if (!leg.isStarted) {
    leg.OnStart(movement.moveComponents);
    PuffAt(leg.pipe);
  }
  const float legProgress = Clamp01(legsTravelled - static_cast<float>(index));
  if (leg.pipe) {
    // PingPong turns back at 0.5, so the pipe moves out and returns within the leg: progress 0.25
    // and 0.75 give the same offset.
    leg.pipe->SetOffsetPosition(
        Lerp(Vec3{0}, Pipes().offsetPosition, Pipes().offsetCurve.Evaluate(PingPong(legProgress, 0.5f))));
  }
  return leg.PoseAt(legProgress);
}

void ConveyorBeltBoardComponent::Arrive(Movement& movement) {
  movement.isEnded = true;
  // Also ends the leg in progress, which AdvanceWayBack leaves open, and so restores the bounce,
  // the sorting layer and the pipe.
  for (LinearMove& leg : movement.linearMoves) leg.OnEnd(movement.moveComponents);
  globalLock->Unlock(movement.toSlot);
}

void ConveyorBeltBoardComponent::FinishMove() {
  Tint(settings().colorWhenMoved);
  isMoving_ = false;
  // Has to precede the gravity call below, because this lock suspends gravity.
  globalLock->UnlockAll();
  for (Movement& movement : moveList) {
    // A pipe leg ends with its views still squeezed, so their scale is put back while the
    // components are at hand.
    ForEachView<TransformBehaviour>(movement.moveComponents,
                                    [](TransformBehaviour& view) { view.SetLocalScale(Vec3{1}); });
    // PickUp appends to this list, so leftovers would be carried along in the next move.
    movement.moveComponents.clear();
  }
  game->ApplySlotGravityForAllSlots();
}

void ConveyorBeltBoardComponent::PuffAt(const PipeBehaviour* pipe) const {
  if (!pipe || !pipe->exitTransform || !beh) return;
  using enum PositionType;
  game->particles->CreateParticlesWorld(pipe->exitTransform->position(),
                                        pipe == beh->entrancePipe ? PipeEnterParticle : PipeExitParticle,
                                        ChipType::Unknown, ItemColor::Unknown);
}

void ConveyorBeltBoardComponent::Tint(Color color) {
  if (beh) beh->SetColor(color);
}

void ConveyorBeltBoardComponent::SetPipeScale(PipeBehaviour* pipe, float scale) {
  if (pipe) pipe->SetScale(scale);
}

void ConveyorBeltBoardComponent::LinearMove::OnStart(const Components& carried) {
  isStarted = true;
  if (resetVisuallyWhenStart)
    ForEachView<ChipBehaviour>(carried, [](ChipBehaviour& view) { view.SetHasBounce(false); });
  if (isJump) {
    ForEachView<TransformBehaviour>(carried, [](TransformBehaviour& view) {
      view.SaveSortingLayerSettings();
      view.SetSortingLayer(settings().sortingSettings);
    });
  }
  SetPipeScale(pipe, Pipes().pipeScale);
}

void ConveyorBeltBoardComponent::LinearMove::OnEnd(const Components& carried) {
  // Without this check, a jump that never started would restore a sorting layer that was never
  // saved.
  if (!isStarted || isEnded) return;
  isEnded = true;
  ForEachView<ChipBehaviour>(carried, [](ChipBehaviour& view) { view.SetHasBounce(true); });
  if (isJump)
    ForEachView<TransformBehaviour>(carried,
                                    [](TransformBehaviour& view) { view.ResetSortingLayerSettings(); });
  SetPipeScale(pipe, 1);
  if (pipe) pipe->SetOffsetPosition(Vec3{0});
}

ConveyorBeltBoardComponent::Pose ConveyorBeltBoardComponent::LinearMove::PoseAt(float progress) const {
  const Vec3 way = endPosition - startPosition;
  if (!isJump) {
    const PipeSettings& pipes = Pipes();
    // The scales swap with the axis of travel. Without any x difference the second set applies,
    // also for the leg that waits in the pipe.
    const Vec3 squeezed =
        way.x != 0 ? Vec3{pipes.orthoScale, pipes.scale, 1} : Vec3{pipes.scale, pipes.orthoScale, 1};
    return {LerpUnclamped(startPosition, endPosition, progress), squeezed};
  }

  const Settings& belt = settings();
  // Folded at the middle, so the jump rises and falls alike, and only the curve's first half, 0 to
  // 0.5, is read.
  const float height = belt.jumpUpCurve.Evaluate(PingPong(progress, 0.5f));
  // The cross product is at right angles to the way and flips with its direction, so opposite
  // jumps bulge to opposite sides.
  const Vec3 arc = Normalized(glm::cross(way, axis::forward)) * Lerp(0.0f, belt.orthoDirectionUp, height);
  return {LerpUnclamped(startPosition, endPosition, belt.jumpDistanceCurve.Evaluate(progress)) + arc,
          Lerp(Vec3{1}, belt.jumpScale, height)};
}

}  // namespace rivetta::NXMatch3
