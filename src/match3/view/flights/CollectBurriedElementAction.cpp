/*
 * Carries a buried element from its cell to the goal's widget and then reports the goal as picked
 * up. Init holds the cell; Run breaks the element out, may lift it away from the explosion, and
 * flies it in an arc or in a jump. The params hide which of two kinds of model object is being
 * carried. The phases are linked by shared members: BreakOut sets `view` and `travelParticles`,
 * and ScalePart sets the angle from which TravelPart goes on turning.
 */
#include "match3/view/flights/CollectBurriedElementAction.h"

#include <utility>

#include "app/math/Vector3Ex.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "match3/game/Match3Game.h"
#include "match3/model/obstacles/buried/BurriedElementPiece.h"
#include "match3/model/obstacles/buried/SlotBurriedElement.h"
#include "match3/model/settings/Match3Settings.h"
#include "match3/view/PhaseClock.h"
#include "match3/view/TransformBehaviour.h"
#include "match3/view/effects/Match3Particles.h"
#include "match3/view/obstacles/BurriedElementBehaviour.h"

namespace rivetta::NXMatch3 {

using Params = CollectBurriedElementAction::CollectGoalParams;

TransformBehaviour* Params::transformBehaviour() const {
  if (slotBurriedElement) return slotBurriedElement->GetComponentBehaviour<TransformBehaviour>();
  return burriedElement ? burriedElement->transformBehaviour() : nullptr;
}

BurriedElementBehaviour* Params::burriedElementBehaviour() const {
  if (burriedElement) return burriedElement->burriedElementBehaviour;
  return slotBurriedElement ? slotBurriedElement->burriedElementBehaviour() : nullptr;
}

const BurriedElement* Params::burriedElementDefinition() const {
  if (burriedElement) return &burriedElement->elementDefinition;
  return slotBurriedElement ? &slotBurriedElement->elementDefinition : nullptr;
}

// This is the rotation of the picture inside the view, separate from the rotation offset that the
// flight puts on the view itself.
Quat Params::localRotation() const {
  const BurriedElementBehaviour* picture = burriedElementBehaviour();
  return picture && picture->rotationTransform ? picture->rotationTransform->localRotation() : noRotation;
}

void Params::SetLocalRotation(Quat rotation) const {
  const BurriedElementBehaviour* picture = burriedElementBehaviour();
  if (picture && picture->rotationTransform) picture->rotationTransform->SetLocalRotation(rotation);
}

void Params::RemoveFromGame() const {
  if (burriedElement) burriedElement->RemoveFromGame();
  if (slotBurriedElement) slotBurriedElement->RemoveFromGame();
}

const CollectBurriedElementAction::Settings& CollectBurriedElementAction::settings() {
  return Match3Settings::instance().Get<Settings>("collectBurriedEelementSettings");
}

float CollectBurriedElementAction::TravelDuration(Vec3 start, Vec3 end) {
  const Settings& tuning = settings();
  // Without a positive speed the duration is fixed. Otherwise a distance of 6 at speed 4 takes 1.5
  // s, which a maxTime of 1 cuts to 1 s.
  if (tuning.travelSpeed <= 0) return tuning.travelDuration;
  return Clamp(glm::distance(start, end) / tuning.travelSpeed, tuning.minTime, tuning.maxTime);
}

void CollectBurriedElementAction::Init(CollectGoalParams params) {
  collectParams = std::move(params);
  HoldCell(collectParams.slotToLock);
}

Routine CollectBurriedElementAction::Run() {
  const Settings& tuning = settings();
  Match3Game& game = *collectParams.game;
  game.Play(SFXType::CollectGoalStart);
  BreakOut();
  // A duration of zero still enters ScalePart, which sets the tint and picks the angle before its
  // loop. A negative one skips all of that.
  if (tuning.scaleUpDuration >= 0) {
    Routine lift = ScalePart();
    co_await lift;
  }

  if (view) view->SetSortingLayer(tuning.sortingLayerFly);
  Routine travel = tuning.useJump ? TravelJumpPart() : TravelPart();
  co_await travel;
  // The element is removed and the goal reported before the lock is released, so the cell stays
  // held until both are done.
  collectParams.RemoveFromGame();
  game.OnPickupGoal(collectParams.goal, collectParams.destroyParams.get());
  globalLock->UnlockAll();

  // The trail fades after the unlock, so the cell does not wait for it.
  Routine fade = FadeTrail();
  co_await fade;
}

void CollectBurriedElementAction::BreakOut() {
  view = collectParams.transformBehaviour();
  // Without a view no particles are made either, and FadeTrail then ends at once.
  if (!view) return;
  view->SetSortingLayer(settings().sortingLayer);
  view->SetAlpha(1);
  Match3Particles& particles = *collectParams.game->particles;
  particles.CreateParticles(view->localPosition(), PositionType::BurriedElementBreak);
  // This effect is kept because Place moves it along with the view; the break effect above stays
  // where it was made.
  travelParticles =
      particles.CreateParticles(view->localPosition(), PositionType::BurriedElementTravelParticle);
}

Routine CollectBurriedElementAction::ScalePart() {
  const Settings& tuning = settings();
  const Quat startRotation = collectParams.localRotation();
  const Vec3 startScale = viewScale();
  if (view && tuning.useColor) {
    view->SetColor(tuning.color);
    view->SetBrightness(tuning.brightness);
  }
  const Vec3 endScale = FlatScale(random::Range(tuning.scaleUpScale, tuning.scaleUpScalEndRange));
  scaleUpAngle = random::Range(tuning.scaleUpAngle, tuning.scaleUpAngleRangeEnd);
  const Vec3 base = PositionOf(view, nullptr);
  // Points from the explosion to the element: an element at (3, 2) and an explosion at (1, 2) push
  // it to the right.
  const Vec3 away =
      Normalized(base - collectParams.game->LocalPositionOfCenter(collectParams.explosionCentre));

  for (PhaseClock phase(tuning.scaleUpDuration); phase.Advance(deltaTime);) {
    const float lift = tuning.scaleUpCurve.Evaluate(phase.progress());
    if (view) {
      view->SetLocalScale(LerpUnclamped(startScale, endScale, lift));
      view->SetLocalRotationOffset(AngleAxis(Lerp(0, scaleUpAngle, lift), axis::forward));
      // bombCurve is fed the eased lift and not the raw progress, so a change to scaleUpCurve also
      // alters the push. With a distance of 0.5, a curve value of 0.4 puts the element 0.2 from
      // its base.
      view->SetLocalPosition(base + away * tuning.distance * tuning.bombCurve.Evaluate(lift));
    }
    // The picture's own rotation is undone while the view gets its tilt, so from here on the
    // view's offset alone sets the angle.
    collectParams.SetLocalRotation(
        LerpUnclamped(startRotation, noRotation, tuning.rotationCurve.Evaluate(lift)));
    co_await nextFrame;
  }
}

Routine CollectBurriedElementAction::TravelPart() {
  const Settings& tuning = settings();
  const Vec3 start = PositionOf(view, nullptr), startScale = viewScale();
  // With no widget to fly to, the end is the start, and what is left of the movement is the arc.
  const Vec3 end = GoalPosition(start);
  for (PhaseClock phase(TravelDuration(start, end)); phase.Advance(deltaTime);) {
    const float progress = phase.progress();
    const float way = tuning.travelCurve.Evaluate(progress);
    // The arc is added to the straight path, so ortoCurve has to come back to zero for the flight
    // to finish on the widget.
    const Vec3 arc = axis::up * tuning.ortoDistance * tuning.ortoCurve.Evaluate(progress);
    const float size = tuning.useTravelScaleCurve ? tuning.travelScaleCurve.Evaluate(progress) : 1;
    // Turning starts from the angle that the lift ended on, which avoids a jerk. The size
    // multiplies the lifted scale: 1.2 with a curve value of 0.5 gives 0.6.
    Place(LerpUnclamped(start, end, way) + arc, Lerp(scaleUpAngle, tuning.rotationAngle, way),
          startScale * size);
    co_await nextFrame;
  }
}

Routine CollectBurriedElementAction::TravelJumpPart() {
  const Settings& tuning = settings();
  const Vec3 start = PositionOf(view, nullptr), startScale = viewScale();
  // The peak is relative to the start and its depth is cleared: from (2, 3) an offset of (0, 1.5)
  // gives (2, 4.5, 0).
  const Vec3 peak{Vec2(start + tuning.jumpOffset), 0};
  const Vec3 target = GoalPosition(Vec3{0});
  const Vec3 peakScale{tuning.jumpScale1}, endScale{tuning.jumpScale2};
  float angle = tuning.scaleUpAngle;

  // The jump has two legs of one spline, from start to peak and from peak to target. The doubled
  // end points stand in for missing neighbours, and as both legs know start and target, the
  // direction at the peak agrees.
  for (PhaseClock phase(tuning.jumpDuration); phase.Advance(deltaTime);) {
    angle += tuning.angleSpeed * deltaTime;
    Place(Vector3Ex::CatmullRomLerp(start, start, peak, target,
                                    tuning.jumpTravelCurve.Evaluate(phase.progress())),
          angle, LerpUnclamped(startScale, peakScale, tuning.jumpScale1Curve.Evaluate(phase.progress())));
    co_await nextFrame;
  }
  // Only the way from the peak counts for this duration. The angle runs on and the scale begins at
  // peakScale, so nothing restarts between the legs.
  for (PhaseClock phase(TravelDuration(peak, target)); phase.Advance(deltaTime);) {
    angle += tuning.angleSpeed * deltaTime;
    Place(
        Vector3Ex::CatmullRomLerp(start, peak, target, target, tuning.travelCurve.Evaluate(phase.progress())),
        angle, LerpUnclamped(peakScale, endScale, tuning.jumpScale2Curve.Evaluate(phase.progress())));
    co_await nextFrame;
  }
}

Routine CollectBurriedElementAction::FadeTrail() {
  if (!travelParticles) co_return;
  // Emission is stopped first so that particles already in the air can live out their time before
  // the object is destroyed.
  for (auto* system : travelParticles->GetComponentsInChildren<ParticleSystem>())
    system->isEmissionEnabled = false;
  Routine wait = Wait(settings().additionalParticlesDuration);
  co_await wait;
  Destroy(travelParticles.get());
}

Vec3 CollectBurriedElementAction::viewScale() const { return view ? view->localScale() : Vec3{1}; }

Vec3 CollectBurriedElementAction::GoalPosition(Vec3 fallback) const {
  LevelScreen& screen = *collectParams.game->gameScreen;
  GameObject* widget = collectParams.goal ? screen.GoalWidget(collectParams.goal) : nullptr;
  // The goal's own widget is listed before the whole goals panel, which serves when there is no
  // goal or it has no widget.
  return WidgetPosition(view, {widget, screen.goalsPanel()}, fallback);
}

void CollectBurriedElementAction::Place(Vec3 position, float angle, Vec3 scale) {
  // The trail is moved before the check on the view, so it keeps flying even if the view is gone.
  // It takes the position but neither the angle nor the scale.
  if (travelParticles) travelParticles->SetLocalPosition(position);
  if (!view) return;
  view->SetLocalPosition(position);
  view->SetLocalRotationOffset(AngleAxis(angle, axis::forward));
  view->SetLocalScale(scale);
}

}  // namespace rivetta::NXMatch3
