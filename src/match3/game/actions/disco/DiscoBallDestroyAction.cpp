/*
 * Plays a fired disco ball in three stages. Init locks the cells and puts one shared guard lock on
 * their chips, Run steps the shakes of the ball and of the cells side by side until they are
 * finished, and Burst takes the guard off and destroys the lot within one step. Powerups swapped
 * in during the shake join the same guard and the same list, so Burst treats them like the chips
 * they replaced.
 */
#include "match3/game/actions/disco/DiscoBallDestroyAction.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/helpers/EnumeratorsList.h"
#include "app/math/NXMath.h"
#include "match3/game/Match3Game.h"
#include "match3/game/actions/destroy/DestroyChipActionGrow.h"
#include "match3/game/pieces/ChipViews.h"
#include "match3/game/previews/AffectorSettings.h"
#include "match3/model/board/Slot.h"
#include "match3/model/chips/Chip.h"
#include "match3/model/obstacles/lights/LightSlotComponent.h"
#include "match3/model/settings/Match3Settings.h"
#include "match3/view/TransformBehaviour.h"

namespace rivetta::NXMatch3 {

namespace {

constexpr float lightFadeDuration = 0.5f;

}  // namespace

const DiscoBallDestroyAction::Settings& DiscoBallDestroyAction::settings() {
  return Match3Settings::instance().Get<Settings>("discoBallDestroyActionSettings");
}

void DiscoBallDestroyAction::Init(DiscoParams params) {
  discoParams = std::move(params);

  Lock* slotLock = lockContainer.NewLock();
  slotLock->isSlotGravitySuspended = true;
  slotLock->isSlotMatchingSuspended = true;
  slotLock->isAvailableForDiscoBombSuspended = true;
  discoParams.SeizeSlots(*slotLock, *lockContainer.NewLock());

  // One lock object serves every chip, so Burst can lift the protection by passing the same
  // pointer to each of them.
  slotComponentLock = std::make_shared<SlotComponentLock>();
  slotComponentLock->isDestroySuspended = true;
  for (const Slot* slot : discoParams.affectedSlotsList) Protect(slot->chip());
}

// Accepts null, because an affected cell may be empty. The list shares ownership, so a chip that
// is replaced later still exists when Burst removes the lock from it.
void DiscoBallDestroyAction::Protect(Chip* chip) {
  if (!chip) return;
  chip->AddLock(slotComponentLock);
  allAffectedChips.push_back(Shared(chip));
}

// With the default settings, ten cells take 0.5 + (0.5 + 0.2 * 10) = 3 seconds, while three cells
// come to 1.6 and are raised to the minimum of 2. An instant ball with bolts gets half the total
// less the preview's time: 3 / 2 - 1 = 0.5 seconds after a one-second preview.
float DiscoBallDestroyAction::BuildUpDuration() const {
  const Settings& disco = settings();
  const auto count = static_cast<float>(discoParams.affectedSlotsList.size());
  const float forSlots = count > 0 ? disco.shakeTimeForSlot + disco.delayBetweenAffectedSlots * count : 0;
  const float total = std::max(disco.minTotalDuration, disco.initialShakeTime + forSlots);
  if (!discoParams.isInstant) return total;
  // The preview has already been the build-up, or as much of it as there is to be.
  return discoParams.hasBolts() ? std::max(0.0f, total / 2 - discoParams.affectorDuration) : 0;
}

Routine DiscoBallDestroyAction::Run() {
  const std::vector<Slot*>& slots = discoParams.affectedSlotsList;
  const float duration = BuildUpDuration();
  const float interval = discoParams.isInstant ? 0 : settings().delayBetweenAffectedSlots;

  EnumeratorsList shakes;
  shakes.Add(ShakeChip(discoParams.originBomb, 0, duration, false));
  for (std::size_t i = 0; i < slots.size(); ++i) {
    // A later start is paid for with a shorter shake, so all the shakes end at about the same
    // moment, just before the burst.
    const float delay = interval * static_cast<float>(i);
    shakes.Add(ShakeSlot(slots[i], delay, duration - delay, discoParams.replaceWithBombs,
                         settings().touchSlotLightIntensity));
  }
  // Settled before the first wait, so changes to the cells during the shake do not alter it.
  const bool withCarpet =
      discoParams.isHavingCarpet || std::ranges::any_of(slots, &Slot::canCarpetSpreadFromHere);

  while (shakes.Update()) co_await nextFrame;
  Burst(withCarpet);
}

void DiscoBallDestroyAction::Burst(bool withCarpet) {
  Match3Game* game = discoParams.game;
  // The guard suspends destruction, so it has to come off before DestroySlots hits the cells.
  for (const auto& chip : allAffectedChips) chip->RemoveLock(slotComponentLock);
  if (settings().useCameraShake && !discoParams.replaceWithBombs) game->ShakeCamera(settings().cameraShake);
  discoParams.DestroySlots(withCarpet);

  game->Play(SFXType::DiscoBallExplode);
  game->board->actionManager.Start<DestroyChipActionGrow>(discoParams.originBomb,
                                                          discoParams.originBomb->lastConnectedSlot);
  DiscoBallAffector::RemoveFromGame(discoParams.bolts);
}

// The chip is held by value, which keeps it alive across the waits. After a replacement the
// variable holds the powerup, so the shake moves the new piece's view.
Routine DiscoBallDestroyAction::ShakeChip(std::shared_ptr<Chip> chip, float delay, float duration,
                                          bool replaceWithBomb) {
  Routine turn = Wait(delay);
  co_await turn;
  if (replaceWithBomb) chip = Shared(ReplaceWithPowerup(*chip));
  Routine shake = Shake(chip, duration);
  co_await shake;
}

Routine DiscoBallDestroyAction::ShakeSlot(Slot* slot, float delay, float duration, bool replaceWithBomb,
                                          float lightIntensity) {
  Routine turn = Wait(delay);
  co_await turn;
  // Looked up only after the delay, since the cell may hold no chip by then.
  if (!slot->chip()) co_return;

  slot->light()->AddIntensityChange({0, {lightIntensity, lightIntensity}, NXMath::Ease::Linear, duration});
  slot->light()->AddIntensityChange(
      {delay, {lightIntensity, 0}, NXMath::Ease::EaseOutCubic, lightFadeDuration});
  Routine shake = ShakeChip(Shared(slot->chip()), 0, duration, replaceWithBomb);
  co_await shake;
}

Chip* DiscoBallDestroyAction::ReplaceWithPowerup(Chip& chip) {
  Match3Game* game = discoParams.game;
  // The cell is emptied before the powerup is created in it, and lastConnectedSlot still tells
  // which cell that was. The new piece was not there during Init, so it needs its own call to
  // Protect.
  chip.RemoveFromGame();
  Chip* powerup =
      game->CreatePowerupInSlot(chip.lastConnectedSlot, DrawConvertedType(*game, discoParams.bombType));
  Protect(powerup);
  return powerup;
}

Routine DiscoBallDestroyAction::Shake(std::shared_ptr<Chip> chip, float duration) {
  const Handle<TransformBehaviour> view = ViewOf(chip.get());
  if (!view) co_return;

  const Slot* slot = chip->lastConnectedSlot;
  const Slot* origin = discoParams.originSlot;
  // Chips tremble along the line from the ball. For the ball itself that line has no length and no
  // direction, so it moves up and down instead.
  const Vec3 direction =
      slot == origin ? axis::up : Normalized(slot->localPositionOfCenter() - origin->localPositionOfCenter());
  const float amplitude = settings().amplitudeRange.Random();
  for (float time = 0; time <= duration;) {
    time += deltaTime;
    // The view may disappear while the shake is suspended, so the handle is tested again at each
    // step.
    if (view)
      view->SetLocalOffsetPosition(direction *
                                   (std::sin(settings().angleSpeed * time * radiansToDegrees) * amplitude));
    co_await nextFrame;
  }
  // Clears the last sine offset, which would otherwise leave the piece beside its cell's centre.
  if (view) view->SetLocalOffsetPosition(Vec3{0});
}

}  // namespace rivetta::NXMatch3
