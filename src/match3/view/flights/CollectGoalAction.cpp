/*
 * Moves a collected piece from its cell to a goal widget, a monster or the moves counter, and
 * reports it on landing. Init detaches the chip and takes two locks, one on the chip and one on
 * the cells. Run then scales the piece up while pushing it away from the explosion centre, flies
 * it on from wherever that left it, and calls Arrive, which drops the locks and tells the game.
 * The routines share the view through a member handle and test it before use.
 */
#include "match3/view/flights/CollectGoalAction.h"

#include <utility>

#include "match3/game/Match3Game.h"
#include "match3/model/board/Slot.h"
#include "match3/model/chips/Chip.h"
#include "match3/model/obstacles/monsters/MonsterElements.h"
#include "match3/model/settings/Match3Settings.h"
#include "match3/view/PhaseClock.h"
#include "match3/view/TransformBehaviour.h"
#include "match3/view/effects/Match3Particles.h"

namespace rivetta::NXMatch3 {

TransformBehaviour* CollectGoalAction::CollectGoalParams::transformToMove() const {
  if (moveTransform) return moveTransform;
  return chip ? chip->GetComponentBehaviour<TransformBehaviour>() : nullptr;
}

const CollectGoalAction::Settings& CollectGoalAction::settings() {
  return Match3Settings::instance().Get<Settings>("collectGoalSettings");
}

float CollectGoalAction::TravelDuration(Vec3 start, Vec3 end) {
  const Settings& tuning = settings();
  // A distance of 6 at a speed of 3 takes 2 seconds; with a speed of 0 or less each flight takes
  // travelDuration, however far it goes.
  return tuning.travelSpeed > 0 ? glm::distance(start, end) / tuning.travelSpeed : tuning.travelDuration;
}

void CollectGoalAction::Init(CollectGoalParams params) {
  collectParams = std::move(params);
  if (collectParams.monsterToFeed) collectParams.monsterToFeed->OnStartCollectAnimation();
  if (collectParams.chip) {
    collectParams.chip->RemoveFromSlot();
    chipLock = std::make_shared<SlotComponentLock>();
    // Arrive has to take off this same lock before its own RemoveFromGame call, so the pointer is
    // kept in chipLock.
    chipLock->isRemoveFromGameDestroySuspended = true;
    collectParams.chip->AddLock(chipLock);
  }
  HoldCell(collectParams.chipSlot);
  // These cells join the lock that HoldCell has just made, so it must be called first, and a
  // single UnlockAll frees them together with the chip's own cell.
  globalLock->LockSlots(collectParams.otherAffectedSlots);
}

Routine CollectGoalAction::Run() {
  collectParams.game->Play(collectParams.isCollectMoreMovesChip() ? SFXType::CollectMoreMovesStart
                                                                  : SFXType::CollectGoalStart);
  view = collectParams.transformToMove();
  if (view) view->SetSortingLayer(settings().sortingLayer);
  // The burst comes at once, ahead of the delay that ScalePart waits for.
  BurstChip();
  Routine liftOff = Together(ScalePart(), BombAffectPart(pushDistance()));
  co_await liftOff;

  if (view) view->SetSortingLayer(settings().sortingLayerFly);
  Routine travel = TravelPart();
  co_await travel;
  Arrive();
}

void CollectGoalAction::BurstChip() const {
  const Chip* chip = collectParams.chip.get();
  if (!settings().useParticlesForChip || !chip || !chip->canFormColorMatches() || collectParams.skipScale)
    return;
  const SlotDestroyParams* hit = collectParams.destroyParams.get();
  // A chip hit by a rocket gets no burst here, while other bomb types go on to the effect below.
  if (hit && hit->isHitByBomb && IsRocket(hit->bombType)) return;
  const auto effect =
      collectParams.isExplosion ? PositionType::OnDestroyChipExplosion : PositionType::OnDestroyChip;
  collectParams.game->particles->CreateParticles(chip, effect, chip->chipType, chip->itemColor);
}

float CollectGoalAction::pushDistance() const {
  // An explosion takes precedence when isMagicHat is set too.
  if (collectParams.isExplosion) return settings().distanceWithBomb;
  return collectParams.isMagicHat ? settings().distanceWithMagicHat : settings().distanceWithSwap;
}

Routine CollectGoalAction::ScalePart() {
  const Settings& tuning = settings();
  const bool isSmall = collectParams.smallScale;
  const Vec3 start = isSmall ? FlatScale(tuning.smallScale) : view ? view->localScale() : Vec3{1};
  // The small end scale needs both the piece's smallScale flag and the setting; a small piece
  // without the setting still grows to scaleUpScale.
  const Vec3 end = FlatScale(isSmall && tuning.useSmallEndScale ? tuning.smallEndScale : tuning.scaleUpScale);
  if (view) {
    view->SetAlpha(1);
    view->SetLocalScale(start);
  }
  Routine wait = Wait(collectParams.delay);
  co_await wait;

  // Skipping the scale-up does not skip the delay: the piece waits, then jumps to its end scale in
  // one step.
  if (collectParams.skipScale) {
    if (view) view->SetLocalScale(end);
    co_return;
  }
  Routine grow = Scale(view, start, end, tuning.scaleUpDuration, &tuning.scaleUpCurve);
  co_await grow;
}

Routine CollectGoalAction::BombAffectPart(float distance) {
  const Vec3 start = PositionOf(view, collectParams.chipSlot);
  // Only the direction from the centre counts, not how far off the piece is. From a centre at x =
  // 1, a piece at x = 3 in the same row with a distance of 0.5 ends at x = 3.5.
  const Vec3 away =
      Normalized(start - collectParams.game->LocalPositionOfCenter(collectParams.explosionCentre));
  return Move(view, start, start + away * distance, settings().bombDuration, &settings().bombCurve);
}

Routine CollectGoalAction::TravelPart() {
  const Settings& tuning = settings();
  // Read only now, after the push, so that the flight continues from the displaced position
  // without a jump back to the cell.
  const Vec3 start = PositionOf(view, collectParams.chipSlot);
  const Vec3 startScale = view ? view->localScale() : Vec3{1};
  // Without a view the distance is 0, so a positive travelSpeed gives a duration of 0, while a
  // fixed travelDuration stays as it is.
  const Vec3 end = view ? Destination(start) : start;
  for (PhaseClock phase(TravelDuration(start, end)); phase.Advance(deltaTime);) {
    const float progress = phase.progress();
    if (view) {
      const Vec3 arc = axis::up * tuning.orthoDistance * tuning.orthoCurve.Evaluate(progress);
      // The curve may overshoot, since the lerp is unclamped: from x = 0 to x = 10, a value of 1.1
      // gives 11. The arc is added on top, so the piece lands on the target only if orthoCurve
      // ends at 0.
      view->SetLocalPosition(LerpUnclamped(start, end, tuning.travelCurve.Evaluate(progress)) + arc);
      // Multiplies the scale left by the lift, so a curve value of 1 keeps that size.
      if (tuning.useScaleCurve) view->SetLocalScale(startScale * tuning.scaleCurve.Evaluate(progress));
    }
    co_await nextFrame;
  }
}

// The goal's own widget comes first, then the monster or the moves counter, and last the panel itself.
Vec3 CollectGoalAction::Destination(Vec3 start) const {
  LevelScreen& screen = *collectParams.game->gameScreen;
  GameObject* widget = collectParams.goal ? screen.GoalWidget(collectParams.goal) : nullptr;
  if (const MonsterElementPieces* monster = collectParams.monsterToFeed) {
    // A monster's own centre is the fallback here, so the goals panel is not tried for a piece
    // that feeds one.
    return WidgetPosition(view, {widget}, monster->LocalPositionOfCenter(collectParams.game));
  }
  GameObject* movesCounter = collectParams.isCollectMoreMovesChip() ? screen.movesCountLabel() : nullptr;
  return WidgetPosition(view, {widget, movesCounter, screen.goalsPanel()}, start);
}

void CollectGoalAction::Arrive() {
  if (collectParams.moveTransform) collectParams.moveTransform->RemoveFromGame();
  if (collectParams.chip) {
    // The lock suspends destruction on removal, so it must go before the chip is removed from the
    // game.
    collectParams.chip->RemoveLock(chipLock);
    collectParams.chip->RemoveFromGame();
  }
  globalLock->UnlockAll();

  Match3Game* game = collectParams.game;
  // Called on each arrival, with a count of 0 for a piece that brings no moves.
  game->OnCollectedMoreMoves(collectParams.collectMoreMovesCount);
  game->OnPickupGoal(collectParams.goal, collectParams.destroyParams.get());
  if (collectParams.monsterToFeed) collectParams.monsterToFeed->OnCollected(game);
}

}  // namespace rivetta::NXMatch3
