/*
 * Runs one timed bolt for each target cell and keeps the cells glowing and trembling meanwhile. A
 * derived class sets `otherSlot` if it has one, calls Begin, and can then call ShowSaucer, which
 * needs the level and origin that Begin stores. Update moves the bolts by one clock and reports
 * each arrival once through OnBoltArrived. The cells share one light object, so a single write to
 * its intensity changes them all.
 */
#include "match3/game/previews/DiscoAffectorBase.h"

#include "app/helpers/NXUtil.h"
#include "engine/core/Frame.h"
#include "match3/game/Match3Game.h"
#include "match3/game/previews/AffectorSettings.h"
#include "match3/model/board/Slot.h"
#include "match3/model/obstacles/lights/LightSlotComponent.h"
#include "match3/view/effects/LightingBolt.h"
#include "match3/view/powerups/FlyingSaucerBehaviour.h"

namespace rivetta::NXMatch3 {

DiscoAffectorBase::DiscoAffectorBase()
    : distanceLight(std::make_shared<LightSlotComponent::PermanentLight>()) {}

void DiscoAffectorBase::Begin(Match3Game& level, Slot* origin, const std::vector<Slot*>& targets) {
  Clear();
  game = &level;
  originSlot = origin;
  time = 0;
  // Reset after Clear and not before, because Clear leaves the old intensity behind in the cells.
  distanceLight->currentIntensity = 0;

  for (Slot* slot : targets) {
    globalLock().LockSlot(slot);
    boltSlots.push_back({.slot = slot});
  }
  if (otherSlot) boltSlots.push_back({.slot = otherSlot});

  const float delayTime = DiscoBallAffector::settings().delayTime;
  for (float order = 0; BoltSlot & target : boltSlots) {
    // With a delayTime of 1 and four cells the bolts leave at 0, 0.25, 0.5 and 0.75 seconds, so
    // more cells mean shorter gaps and not a longer wait.
    target.delay = delayTime / static_cast<float>(boltSlots.size()) * order++;
    target.slot->light()->AddLight(distanceLight);
    target.bolt = AddBolt(level.CreateLightingBoltPowerup(), origin, target.slot);
    if (target.bolt) target.bolt->SetEndPositionFromLerp(0);
  }
}

void DiscoAffectorBase::ShowSaucer(ChipType chipType, ItemColor itemColor) {
  saucerBehaviour = game->CreateFlyingSaucer();
  if (!saucerBehaviour) return;
  saucerBehaviour->Init(chipType, itemColor);
  saucerBehaviour->gameObject().SetLocalPosition(originSlot->localPositionOfCenter());
}

// The bolts go by the time before this frame, so that the first one sets out from the ball itself.
void DiscoAffectorBase::Update() {
  const auto& settings = DiscoBallAffector::settings();
  const float timeActive = time + frame::Seconds();
  const float glow =
      settings.intensityCurve.Evaluate(InverseLerp(0.f, settings.timeToFullIntensity, timeActive));
  distanceLight->currentIntensity = glow * settings.lightIntensity;

  AdvanceShake(settings);
  for (std::size_t index = 0; index < boltSlots.size(); ++index) {
    UpdateBolt(index);
    Tremble(*boltSlots[index].slot);
  }

  time = timeActive;
  // Has to follow the loop: the partner is one of the bolt cells, and Tremble would overwrite its
  // lean.
  if (otherSlot) Lean(*otherSlot, *originSlot, time, settings.lean());
}

void DiscoAffectorBase::UpdateBolt(std::size_t index) {
  BoltSlot& target = boltSlots[index];
  const bool hasSetOut = time >= target.delay;
  NXUtil::SetActive(target.bolt, hasSetOut);
  if (!hasSetOut) return;

  const float outDuration = DiscoBallAffector::settings().outDuration;
  // The clock decides the arrival, so cells count as reached even without bolts. A delay of 0.25
  // and an outDuration of 0.5 give a reach of 0.5 at 0.5 seconds and arrival at 0.75.
  const float reach = outDuration > 0 ? Clamp01((time - target.delay) / outDuration) : 1;
  if (target.bolt) target.bolt->SetEndPositionFromLerp(reach);
  if (reach < 1 || target.hasArrived) return;
  target.hasArrived = true;
  OnBoltArrived(index);
}

void DiscoAffectorBase::Tremble(Slot& slot) const {
  const auto& settings = DiscoBallAffector::settings();
  // Goes part of the way to the wanted offset: a displacePull of 10 and a frame of 0.02 seconds
  // cover a fifth of the gap.
  slot.prevOffsetPosition = Lerp(slot.prevOffsetPosition, ShakeOffset(slot, *originSlot, settings),
                                 settings.displacePull * frame::Seconds());
  slot.offsetPosition = slot.prevOffsetPosition;
  slot.positionIntegrator.SetPosition(slot.prevOffsetPosition);
  slot.offsetScale = Vec3(1);
}

void DiscoAffectorBase::Clear() {
  ChipAffectorBase::Clear();
  for (const BoltSlot& target : boltSlots) {
    LightSlotComponent* light = target.slot->light();
    light->RemoveLight(distanceLight.get());
    // The cell is given the strength reached so far in place of the shared light. Emptying the
    // list below stops a second Clear from adding it again.
    light->AddLight(distanceLight->currentIntensity);
  }
  boltSlots.clear();
  // Otherwise whatever lands in the ball's cell next would be drawn swollen.
  if (originSlot) originSlot->offsetScale = Vec3(1);
  if (saucerBehaviour) saucerBehaviour->RemoveFromGame();
  saucerBehaviour = nullptr;
}

}  // namespace rivetta::NXMatch3
