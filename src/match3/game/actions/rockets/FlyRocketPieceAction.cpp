/*
 * Flies one rocket half along a straight path and destroys the cells on it as a point ahead of the
 * rocket passes their centres. Init fixes the path, the locks, the shared destroy parameters and
 * the bolts, and has to come before Run, which relies on all of them. Each frame Advance moves the
 * position, HitSlotsUpTo works through pathSlots from slotsReached, and ShowFlight updates the
 * view. UpdateLockedSlots runs beside this to release cells that are kept for a while after their
 * hit. The view is optional: the hits depend on the position alone.
 */
#include "match3/game/actions/rockets/FlyRocketPieceAction.h"

#include <utility>

#include "engine/core/Frame.h"
#include "match3/game/Match3Game.h"
#include "match3/game/actions/explosions/Blast.h"
#include "match3/game/moves/InputAffectorExport.h"
#include "match3/model/board/Match3Board.h"
#include "match3/model/board/Slot.h"
#include "match3/model/obstacles/lights/LightSlotComponent.h"
#include "match3/model/settings/Match3Settings.h"
#include "match3/view/effects/LightingBolt.h"
#include "match3/view/effects/Match3Particles.h"
#include "match3/view/powerups/RocketPieceBehaviour.h"

namespace rivetta::NXMatch3 {

const FlyRocketPieceAction::Settings& FlyRocketPieceAction::settings() {
  return Match3Settings::instance().Get<Settings>("flyRocketPieceSettings");
}

void FlyRocketPieceAction::Init(Params params) {
  initParams = std::move(params);
  Match3Game* game = initParams.game;
  pathSlots = GetPathSlots();

  // Two locks with different spans: prelock can cover the whole path before the rocket arrives,
  // while individualLock takes single cells from the moment they are reached and keeps them for
  // additionalTimeToKeepLock.
  individualLock = lockContainer.NewLock();
  individualLock->isSlotGravitySuspended = true;
  prelock = NewBlastLock(lockContainer);
  prelock->isChipGravitySuspended = true;
  if (initParams.prelock) prelock->LockSlots(pathSlots);

  const Slot* origin = game->GetSlot(initParams.position);
  destroyParams = std::make_shared<SlotDestroyParams>();
  destroyParams->isHitByBomb = true;
  destroyParams->bombType = rocketType();
  // Carpet at the origin counts for the whole flight. Hit can switch the flag on later but nothing
  // here switches it off, so carpet is carried on to the cells that follow.
  destroyParams->isHavingCarpet = initParams.isHavingCarpet || (origin && origin->canCarpetSpreadFromHere());

  CollectBolts();
  if (!initParams.ignoreOriginSlot) {
    game->particles->CreateParticles(game->LocalPositionOfCenter(initParams.position),
                                     PositionType::OnRocketStart, rocketType(), ItemColor::Unknown);
  }
}

std::vector<Slot*> FlyRocketPieceAction::GetPathSlots() const {
  const Match3Board& board = *initParams.game->board;
  std::vector<Slot*> path;
  for (IntVector2 at = initParams.position; board.IsInBoard(at); at += initParams.direction) {
    // A position without a slot is left out but does not end the path: with a gap at 2 in a row of
    // 0 to 4, the path from 0 is 0, 1, 3, 4.
    if (Slot* slot = board.GetSlot(at)) path.push_back(slot);
  }
  return path;
}

bool FlyRocketPieceAction::IsIgnored(const Slot& slot) const {
  return initParams.ignoreOriginSlot && slot.position == initParams.position;
}

ChipType FlyRocketPieceAction::rocketType() const {
  return initParams.direction.x == 0 ? ChipType::VerticalRocket : ChipType::HorizontalRocket;
}

void FlyRocketPieceAction::CollectBolts() {
  Slot* origin = initParams.game->GetSlot(initParams.position);
  for (Slot* slot : pathSlots) {
    if (IsIgnored(*slot)) continue;
    LightingBolt* bolt = initParams.affectorExport ? initParams.affectorExport->GetLigtingBoltForSlots(
                                                         initParams.position, slot->position)
                                                   : nullptr;
    // A bolt handed over by the swap takes precedence. Only when the last cell has none, and the
    // setting asks for it, is one made here, spanning the path from the origin to that cell.
    if (!bolt && origin && slot == pathSlots.back() && settings().putBoltOnLastSlot) {
      createdBolt = true;
      bolt = initParams.game->CreateLightingBoltPowerup();
      if (bolt) bolt->Init(origin, slot);
    }
    if (bolt) affectedSlots.push_back({slot, bolt});
  }
}

Routine FlyRocketPieceAction::Run() {
  const Settings& flight = settings();
  Routine boltDelay = Wait(createdBolt ? flight.boltDelay : 0);
  co_await boltDelay;

  if (flight.useCameraShake) initParams.game->ShakeCamera(flight.cameraShake);
  CreateRocketPiece();
  for (float time = 0; rocketPiece && time < flight.initialDelay;) {
    time += frame::Seconds();
    co_await nextFrame;
  }

  position = initParams.game->LocalPositionOfCenter(initParams.position) +
             initParams.direction.ToVector3() * flight.initialDisplace;
  float flightTime = 0;
  while (true) {
    Advance(flightTime += deltaTime);
    UpdateLockedSlots();
    if (destroyParams->isRocketStopped || hasLeftTheBoard()) break;
    co_await nextFrame;
  }

  if (rocketPiece) rocketPiece->RemoveFromGameAfter(flight.keepParticlesFor);
  // Bolts stay up for a minimum time even after a short flight: if it ended at 0.4 s and
  // minBoltDuration is 0.6, this waits another 0.2 s. Kept cells go on being released meanwhile.
  while (flightTime < flight.minBoltDuration) {
    flightTime += deltaTime;
    UpdateLockedSlots();
    co_await nextFrame;
  }
  // After the bolts are gone the action has to stay alive until the last kept cell is released,
  // because UpdateLockedSlots is what counts down their time.
  ClearAffectedSlots();
  while (UpdateLockedSlots()) co_await nextFrame;
}

void FlyRocketPieceAction::CreateRocketPiece() {
  rocketPiece = initParams.game->CreateRocketPiece();
  if (!rocketPiece) return;
  rocketPiece->SetLocalPosition(initParams.game->LocalPositionOfCenter(initParams.position));
  rocketPiece->SetDirection(initParams.direction);
}

void FlyRocketPieceAction::Advance(float flightTime) {
  const Settings& flight = settings();
  // Flight time becomes a fraction of accelerationTime, the curve shapes it, and the result picks
  // the speed. With a linear curve, times 0 to 0.5 and speeds 4 to 12, the speed at 0.25 s is 8.
  const float acceleration =
      flight.velocityChangeCurve.Evaluate(flight.accelerationTime.InverseLerp(flightTime));
  const Vec3 velocity = initParams.direction.ToVector3() * flight.speedRange.Lerp(acceleration);
  position += velocity * deltaTime;
  // Cells are hit ahead of the rocket by the distance it covers in timeAheadDestroy: at speed 10
  // and 0.1 s, that is 1 unit early.
  HitSlotsUpTo(position + velocity * flight.timeAheadDestroy);
  ShowFlight(acceleration);
}

void FlyRocketPieceAction::HitSlotsUpTo(Vec3 ahead) {
  const Vec3 direction = initParams.direction.ToVector3();
  // One long frame can pass several centres, so this loops and skips none. The stop flag is tested
  // before each cell, so once a hit has set it the cells beyond are spared.
  while (slotsReached < pathSlots.size() && !destroyParams->isRocketStopped) {
    Slot& slot = *pathSlots[slotsReached];
    // The sign of the projection works for all directions. Flying left with the point at x = 2 and
    // a centre at x = 3, it is (-1) * (2 - 3) = 1, so the cell is reached; 0 counts as reached
    // too.
    if (glm::dot(direction, ahead - slot.localPositionOfCenter()) < 0) return;
    ++slotsReached;
    Hit(slot);
  }
}

void FlyRocketPieceAction::Hit(Slot& slot) {
  const Settings& flight = settings();
  // Set before the cell is destroyed, so this hit already carries the carpet. It comes before the
  // IsIgnored test, so a skipped origin still contributes.
  if (slot.canCarpetSpreadFromHere()) destroyParams->isHavingCarpet = true;

  const auto distance = static_cast<float>(RingOf(slot.position, initParams.position));
  // Light changes with distance from the origin: with the default range 1.5 to 0.75 and a maximum
  // distance of 6, a distance of 3 gives 1.125.
  slot.light()->AddLightWithDuration(
      flight.lightIntensityRange.Lerp(InverseLerp(0, flight.maxLightDistance, distance)),
      flight.lightDuration);
  if (flight.additionalTimeToKeepLock > 0) {
    individualLock->LockSlot(&slot);
    lockedSlotsList.push_back({&slot});
  }
  if (IsIgnored(slot)) return;

  for (AffectedSlot& affected : affectedSlots) {
    // With keepBaltsDistance set, bolts outlast the hit and are removed by ClearAffectedSlots at
    // the end instead.
    if (affected.slot != &slot || !affected.bolt || flight.keepBaltsDistance) continue;
    affected.bolt->RemoveFromGame();
    affected.bolt = nullptr;
  }
  slot.OnDestroySlot(destroyParams);
  prelock->Unlock(&slot);
  ApplyDisplaceAfterDestroy(slot);
}

void FlyRocketPieceAction::ShowFlight(float acceleration) {
  const Settings& flight = settings();
  if (rocketPiece) {
    rocketPiece->SetLocalPosition(position);
    if (initParams.canUseScale) {
      Vec3 scale = Lerp(flight.scaleMin, flight.scaleMax, acceleration);
      if (rocketType() == ChipType::VerticalRocket) scale.x = scale.y;
      rocketPiece->SetLocalScale(scale);
    }
  }

  if (flight.keepBaltsDistance) return;
  const Vec3 nose = position + initParams.direction.ToVector3() * (initParams.game->slotPhysicalSize.x / 2);
  for (const AffectedSlot& affected : affectedSlots) {
    if (affected.bolt) affected.bolt->SetStartPosition(nose);
  }
}

bool FlyRocketPieceAction::hasLeftTheBoard() const {
  const Match3Game* game = initParams.game;
  const IntVector2 cell = game->BoardPositionFromLocalPositionRound(position);
  // The flight goes on after the last cell of the path, until the rocket is slotsOutside cells
  // beyond the edge, so that it does not vanish at the border.
  return game->board->IsOutOfBoard(cell) &&
         game->board->DistanceOutsideBoard(cell) >= settings().slotsOutside;
}

void FlyRocketPieceAction::ApplyDisplaceAfterDestroy(const Slot& slot) const {
  const IntVector2 side = initParams.direction.orthogonal();
  for (const IntVector2 beside : {slot.position + side, slot.position - side}) {
    if (Slot* neighbour = initParams.game->GetSlot(beside))
      PushAway(*neighbour, slot.position, settings().shockWaveOffset);
  }
}

// Entries are marked, not erased. The result is still true in the call that releases the last one:
// with 0.5 s to keep and frames of 0.25 s, the second call unlocks the cell and returns true, the
// third returns false.
bool FlyRocketPieceAction::UpdateLockedSlots() {
  bool wasAnyLocked = false;
  for (LockedSlot& locked : lockedSlotsList) {
    if (locked.isUnlocked) continue;
    wasAnyLocked = true;
    locked.timeLocked += deltaTime;
    locked.isUnlocked = locked.timeLocked >= settings().additionalTimeToKeepLock;
    if (locked.isUnlocked) individualLock->Unlock(locked.slot);
  }
  return wasAnyLocked;
}

void FlyRocketPieceAction::ClearAffectedSlots() {
  for (const AffectedSlot& affected : affectedSlots) {
    if (affected.bolt) affected.bolt->RemoveFromGame();
  }
  affectedSlots.clear();
}

}  // namespace rivetta::NXMatch3
