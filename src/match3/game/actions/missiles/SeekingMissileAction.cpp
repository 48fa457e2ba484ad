/*
 * Flies one missile from its start cell to a target cell and then hits it. Init chooses the target
 * and locks both ends, so it must come before Run. TakeOff frees the start cell and plans the
 * path, Fly advances one step a frame along two circles and a line, and Land unlocks, hits the
 * target and sends out two shock waves. The flight state does not depend on the view, so the hit
 * still comes when there is no missile object.
 */
#include "match3/game/actions/missiles/SeekingMissileAction.h"

#include <algorithm>

#include "match3/game/Match3Game.h"
#include "match3/game/actions/explosions/Blast.h"
#include "match3/game/actions/explosions/CrossExplosionAction.h"
#include "match3/game/actions/explosions/ExplosionAction.h"
#include "match3/game/actions/rockets/FlyLineRocketAction.h"
#include "match3/model/board/Slot.h"
#include "match3/model/obstacles/lights/LightSlotComponent.h"
#include "match3/model/settings/Match3Settings.h"
#include "match3/view/AnimRandom.h"
#include "match3/view/effects/Match3Particles.h"
#include "match3/view/powerups/SeekingMissileBehaviour.h"

namespace rivetta::NXMatch3 {

const SeekingMissileAction::Settings& SeekingMissileAction::settings() {
  return Match3Settings::instance().Get<Settings>("seekingMissileSettings");
}

float SeekingMissileAction::CurveParameters::Evaluate(float time) const {
  // A duration of zero reads the curve at its end. With duration 2, time 1 reads it at 0.5, and
  // range turns the result into a speed gain.
  return range.Lerp(curve.Evaluate(duration > 0 ? time / duration : 1));
}

void SeekingMissileAction::Init(const Parameters& missileParameters) {
  parameters = missileParameters;
  Match3Game* game = parameters.game;
  Slot* start = parameters.startSlot;
  // The start cell or a neighbour can supply the carpet even if the caller did not. The cross
  // explosion and the later hit share this answer.
  hasCarpet = parameters.isHavingCarpet || start->canCarpetSpreadFromHere() ||
              std::ranges::any_of(start->neigbourSlots(), &Slot::canCarpetSpreadFromHere);

  // Before the choice of the target, so that the cells it is about to clear are not chosen.
  if (parameters.doCrossExplosion) {
    game->board->actionManager.Start<CrossExplosionAction>(
        CrossExplosionAction::Parameters{.radius = game->SeekingMissleCrossRadius(),
                                         .startPosition = start->position,
                                         .game = game,
                                         .isHavingCarpet = hasCarpet});
  }
  endSlot = ChooseTarget();

  targetLock = lockContainer.NewLock();
  sourceLock = lockContainer.NewLock();
  // When the target falls back to the start cell, both locks lie on it, and the target's lock
  // keeps holding it after TakeOff releases the other.
  for (Lock* lock : {targetLock, sourceLock}) {
    lock->isSlotGravitySuspended = true;
    lock->isChipGeneratorSuspended = true;
    lock->isAvailableForSeekingMissileSuspended = true;
  }
  targetLock->isAboutToBeDestroyed = true;
  targetLock->LockSlot(endSlot);
  sourceLock->LockSlot(start);
  game->Play(SFXType::SeekingMissleTakeOff);
}

Slot* SeekingMissileAction::ChooseTarget() const {
  Match3Game* game = parameters.game;
  Slot* start = parameters.startSlot;
  const std::vector<Slot*>& best =
      parameters.hasOtherChip
          ? game->goals.BestSlotsForSeekingMissleWithChip(game, start, parameters.otherChipType)
          : game->goals.BestSlotsForSeekingMissle(game, start);
  // With no useful cell the missile comes down where it started. RandomRange gets the size as its
  // upper end, so it has to exclude that end for the index to stay valid.
  return best.empty() ? start : best[game->RandomRange(0, static_cast<int>(best.size()))];
}

Routine SeekingMissileAction::Run() {
  TakeOff();
  while (Fly()) {
    UpdateHeight();
    co_await nextFrame;
  }
  Land();
}

void SeekingMissileAction::TakeOff() {
  const Settings& flight = settings();
  if (flight.useCameraShakeOnTakeOff) parameters.game->ShakeCamera(flight.takeOffCameraShake);
  sourceLock->UnlockAll();

  const Vec3 start =
      flight.overrideStartPosition ? flight.startPosition : parameters.startSlot->localPositionOfCenter();
  PlanPath(start, flight.overrideEndPosition ? flight.endPosition : endSlot->localPositionOfCenter());
  endSlot->light()->AddIntensityChange(flight.lightIntensityChange);

  missile = parameters.game->CreateSeekingMissile();
  if (!missile) return;
  missile->Init();
  if (parameters.hasOtherChip) missile->ShowCargo(parameters.otherChipType);
  missile->SetLocalPosition(start);
  missile->ClearTrail();
}

void SeekingMissileAction::PlanPath(Vec3 start, Vec3 end) {
  const Settings& flight = settings();
  // One number shapes both turns in opposite senses: 0.25 puts the big circle's turn a quarter of
  // the way into its range and the small circle's three quarters into its own.
  const float shape = flight.overrideT ? flight.t : AnimRandom::Range(0.0f, 1.0f);
  const FlightPlan plan{.start = start,
                        .end = end,
                        .bigRadius = parameters.game->slotPhysicalSize.x * flight.bigRadiusNormalized,
                        .radiusRatio = flight.radiusRatio,
                        .bigTurn = flight.bigExitDistanceRange.Lerp(shape)};
  const std::optional<Trajectory> loop =
      flight.overrideBigAngle ? plan.TrajectoryFromAngle(static_cast<float>(flight.bigAngle))
                              : plan.BestTrajectory(360 * flight.smallExitDistanceRange.Lerp(1 - shape));
  if (loop) {
    path = *loop;
    // bigDirection points from the start to the centre, while direction has to run from the centre
    // to the missile, hence the minus.
    Enter(State::BigCircle, -path.bigDirection);
  } else {
    // No loop fits, so the missile flies straight; the circle fields stay zero, and the Line state
    // does not read them.
    path = {.lineStart = start, .lineEnd = end, .exitDistance = glm::distance(start, end)};
    Enter(State::Line, Normalized(end - start));
  }
}

// Speed carries over, so the missile does not stall between phases. The distance needs no reset
// because the line is entered only once.
void SeekingMissileAction::Enter(State next, Vec3 newDirection) {
  state = next;
  direction = newDirection;
  angle = 0;
  timeInState = 0;
}

bool SeekingMissileAction::Fly() {
  switch (state) {
    case State::BigCircle:
      FlyCircle(path.bigCenter, path.bigRadius, settings().bigCircleAccelerationCurve);
      if (angle > path.bigExitAngle) Enter(State::SmallCircle, path.smallDirection);
      return true;
    case State::SmallCircle:
      FlyCircle(path.smallCenter, path.smallRadius, settings().smallCircleAccelerationCurve);
      if (angle > path.smallExitAngle) Enter(State::Line, Normalized(path.lineEnd - path.lineStart));
      return true;
    // The line is drawn before distance grows, so a position beyond the target is not shown.
    case State::Line: FlyLine(); return distance <= path.exitDistance;
  }
  return false;
}

void SeekingMissileAction::FlyCircle(Vec3 centre, float radius, const CurveParameters& acceleration) {
  const Vec3 outwards = AngleAxis(angle, axis::forward) * direction;
  Show(centre + outwards * radius, glm::cross(outwards, axis::forward));
  speed += acceleration.Evaluate(timeInState);
  // Dividing by the radius turns a length into radians: speed 2 on radius 1 for 0.5 seconds turns
  // 1 radian, about 57.3 degrees. The radius cannot be zero, since a looping path exists only with
  // a positive small radius.
  angle += speed / radius * radiansToDegrees * deltaTime;
  timeInState += deltaTime;
}

void SeekingMissileAction::FlyLine() {
  Show(path.lineStart + direction * distance, -direction);
  speed += settings().lineAccelerationCurve.Evaluate(timeInState);
  distance += speed * deltaTime;
  timeInState += deltaTime;
}

void SeekingMissileAction::Show(Vec3 position, Vec3 tail) {
  if (!missile) return;
  missile->SetLocalPosition(position);
  missile->SetDirection(Vec2(tail));
}

void SeekingMissileAction::UpdateHeight() {
  const Settings& flight = settings();
  float height = 0;
  if (state == State::Line) {
    // The descent starts from the height actually reached, so the size does not jump when the loop
    // ended before the full climb. A flight that was straight from the start stays at height 0.
    height = Lerp(cruisingHeight, 0, InverseLerp(0, path.exitDistance, distance));
  } else {
    // With maxAltitude 1 and timeToMaxAltitude 0.25, a step of 0.05 climbs 0.2, so the top takes
    // five steps; a time of zero reaches it at once.
    const float climb = flight.timeToMaxAltitude > 0 ? deltaTime / flight.timeToMaxAltitude : 1;
    height = cruisingHeight = std::min(cruisingHeight + flight.maxAltitude * climb, flight.maxAltitude);
  }
  if (missile)
    missile->SetLocalScale(Vec3{flight.altutudeScale.Lerp(InverseLerp(0, flight.maxAltitude, height))});
}

void SeekingMissileAction::Land() {
  const Settings& flight = settings();
  Match3Game* game = parameters.game;
  if (missile) missile->RemoveFromGameAfter(flight.keepParticlesFor);
  // Unlocked before the hit, so this action no longer holds the target when the destruction or the
  // carried powerup reaches it.
  lockContainer.UnlockAll();
  endSlot->light()->AddLight(flight.hitLightIntensity);
  game->particles->CreateParticles(endSlot, PositionType::MissleHitTarget);
  if (flight.useCameraShakeOnLand) game->ShakeCamera(flight.cameraShake);

  HitTarget();
  AffectOuterCircleWithExplosion(*game, endSlot->position, 1, flight.shockWaveOffset);
  AffectOuterCircleWithExplosion(*game, endSlot->position, 2, flight.shockWaveOffsetR1);
}

// Without cargo the target cell is destroyed directly; a bomb or rocket starts its own action
// there, which does the damage instead.
void SeekingMissileAction::HitTarget() const {
  Match3Game* game = parameters.game;
  if (!parameters.hasOtherChip) {
    game->Play(SFXType::SeekingMissleLand);
    const auto destroyParams = std::make_shared<SlotDestroyParams>();
    destroyParams->isHitByBomb = true;
    destroyParams->bombType = ChipType::SeekingMissle;
    destroyParams->isHavingCarpet = hasCarpet;
    endSlot->OnDestroySlot(destroyParams);
  } else if (parameters.otherChipType == ChipType::Bomb) {
    game->board->actionManager.Start<ExplosionAction>(
        game, ExplosionAction::ExplosionSettings{.position = endSlot->position,
                                                 .radius = ExplosionAction::singleBombRadius,
                                                 .isHavingCarpet = hasCarpet,
                                                 .isUsingBombAreaOfEffect = true});
  } else if (IsRocket(parameters.otherChipType)) {
    game->board->actionManager.Start<FlyLineRocketAction>(
        FlyLineRocketAction::Params{.game = game,
                                    .position = endSlot->position,
                                    .rocketType = parameters.otherChipType,
                                    .prelock = true,
                                    .isHavingCarpet = hasCarpet});
  }
}

}  // namespace rivetta::NXMatch3
