/*
 * Splits a bomb's area into numbered rings in Init, locking each one, and then has Run hit them
 * from ring 0 outwards with a wait between them. The rings run from 0 to radius - 1, so the shock
 * wave at the end starts at the first ring outside the area. The hits share one parameter object,
 * which is filled from what Init found.
 */
#include "match3/game/actions/explosions/ExplosionAction.h"

#include <algorithm>
#include <utility>

#include "match3/game/Match3Game.h"
#include "match3/game/actions/destroy/DestroyChipActionGrow.h"
#include "match3/game/actions/explosions/Blast.h"
#include "match3/model/board/Slot.h"
#include "match3/model/chips/Chip.h"
#include "match3/model/obstacles/lights/LightSlotComponent.h"
#include "match3/model/settings/Match3Settings.h"
#include "match3/view/effects/Match3Particles.h"

namespace rivetta::NXMatch3 {

const ExplosionAction::Settings& ExplosionAction::settings() {
  return Match3Settings::instance().Get<Settings>("explosionSettings");
}

void ExplosionAction::Init(Match3Game* owner, ExplosionSettings explosionSettings) {
  game = owner;
  explosion = std::move(explosionSettings);
  // The bomb leaves its cell before the blast, and Run later animates it from the last cell it was
  // in.
  if (explosion.bombChip) explosion.bombChip->RemoveFromSlot();

  Lock* globalSlotLock = NewBlastLock(lockContainer);
  for (int radius = 0; radius < explosion.radius; ++radius) {
    const std::vector<Slot*>& ring = circles.emplace_back(Ring(radius));
    globalSlotLock->LockSlots(ring);
    // One cell that can spread carpet is enough for the whole blast to carry it. This has to be
    // known before Run copies the flag into the shared hit parameters.
    if (std::ranges::any_of(ring, &Slot::canCarpetSpreadFromHere)) explosion.isHavingCarpet = true;
  }

  game->particles->CreateParticles(game->LocalPositionOfCenter(explosion.position), PositionType::OnExplosion,
                                   ChipType::Bomb, explosion.radius);
  game->Play(SFXType::BombExplode);
}

std::vector<Slot*> ExplosionAction::Ring(int radius) const {
  if (!explosion.isUsingBombAreaOfEffect) return SquareRing(*game, explosion.position, radius);
  // The bomb's shape is fetched whole and cut down to one ring. For radius 3 the area is asked for
  // with 2, and the calls for rings 0, 1 and 2 each keep their own part of it.
  std::vector<Slot*> ring = game->GetBombArea(explosion.position, explosion.radius - 1);
  std::erase_if(ring, [&](const Slot* slot) { return RingOf(slot->position, explosion.position) != radius; });
  return ring;
}

void ExplosionAction::OnUpdate(float stepSeconds) {
  // The first update counts double, so that the first ring follows the bang without a lag.
  if (!std::exchange(hasStepped, true)) RoutineAction::OnUpdate(stepSeconds);
  RoutineAction::OnUpdate(stepSeconds);
}

Routine ExplosionAction::Run() {
  const Settings& blast = settings();
  const auto destroyParams = std::make_shared<SlotDestroyParams>();
  destroyParams->isHitByBomb = true;
  destroyParams->bombType = ChipType::Bomb;
  destroyParams->isExplosion = true;
  destroyParams->isHavingCarpet = explosion.isHavingCarpet;
  destroyParams->explosionCentre = explosion.position;

  if (const auto& bomb = explosion.bombChip)
    game->board->actionManager.Start<DestroyChipActionGrow>(bomb, bomb->lastConnectedSlot);
  if (blast.useCameraShake) game->ShakeCamera();

  for (int radius = 0; radius < explosion.radius; ++radius) {
    HitRing(radius, destroyParams);
    if (radius + 1 == explosion.radius) break;
    // The first gap always uses delay; secondaryDelay can only replace the later ones. With three
    // rings, that is the gap between ring 1 and ring 2.
    const float wait = radius > 0 && blast.useSecondaryDelay ? blast.secondaryDelay : blast.delay;
    for (float time = 0; time < wait;) {
      time += game->board->currentDeltaTime;
      co_await nextFrame;
    }
  }

  // For radius 3 the last ring hit is 2, so rings 3 and 4 are jolted, the farther one with its own
  // offset.
  AffectOuterCircleWithExplosion(*game, explosion.position, explosion.radius, blast.shockWaveOffset);
  AffectOuterCircleWithExplosion(*game, explosion.position, explosion.radius + 1, blast.shockWaveOffsetR1);
}

void ExplosionAction::HitRing(int radius, const SlotDestroyParamsPtr& destroyParams) const {
  const Settings& blast = settings();
  // Light changes with distance from the centre. With the default range of 1.5 to 1 over a
  // distance of 3, rings 0, 1 and 2 get 1.5, about 1.33 and about 1.17.
  const float intensity =
      blast.lightIntensityRange.Lerp(InverseLerp(0, blast.maxLightDistance, static_cast<float>(radius)));
  for (Slot* slot : circles[radius]) {
    slot->OnDestroySlot(destroyParams);
    slot->light()->AddLightWithDuration(intensity, blast.lightDuration);
  }
}

}  // namespace rivetta::NXMatch3
