/*
 * Merges a group of chips into a new powerup. AddChip collects the chips, Init lifts them off the
 * board and takes two locks, and Run plays the chips' flights alongside the powerup's appearance.
 * One lock holds the cells the chips came from and is released by time, while the other holds the
 * target cell until the powerup has finished appearing. Each chip that arrives is either sent on
 * to a goal or removed from the game.
 */
#include "match3/game/actions/matches/CreatePowerupAction.h"

#include <utility>

#include "app/helpers/EnumeratorsList.h"
#include "engine/core/Frame.h"
#include "match3/game/Match3Game.h"
#include "match3/game/pieces/ChipViews.h"
#include "match3/model/board/Slot.h"
#include "match3/model/chips/Chip.h"
#include "match3/model/obstacles/lights/LightSlotComponent.h"
#include "match3/model/settings/Match3Settings.h"
#include "match3/view/TransformBehaviour.h"
#include "match3/view/effects/LightingBolt.h"
#include "match3/view/effects/Match3Particles.h"
#include "match3/view/flights/CollectGoalAction.h"

namespace rivetta::NXMatch3 {

const CreatePowerupAction::Settings& CreatePowerupAction::settings() {
  return Match3Settings::instance().Get<Settings>("createPowerupActionSettings");
}

// Must be called before Init, which lifts and locks only the chips listed by then. The bolt may be
// null.
void CreatePowerupAction::AddChip(std::shared_ptr<Chip> chip, LightingBolt* bolt) {
  chipsToMove.push_back({std::move(chip), bolt});
}

void CreatePowerupAction::Init(const CreateParams& params) {
  createParams = params;

  slotLock = lockContainer.NewLock();
  slotLock->isSlotGravitySuspended = true;
  slotLock->isChipGeneratorSuspended = true;
  for (const ChipToMoveDescriptor& descriptor : chipsToMove) LiftChip(*descriptor.chip);

  // The target gets a lock of its own, because it must stay closed until the powerup is ready,
  // however early the other cells are released.
  powerupCreateLock = lockContainer.NewLock();
  powerupCreateLock->isDestroySuspended = true;
  powerupCreateLock->isSlotGravitySuspended = true;
  powerupCreateLock->isSlotMatchingSuspended = true;
  powerupCreateLock->isSlotSwipeSuspended = true;
  powerupCreateLock->isAttachGrowingElementSuspended = true;
  powerupCreateLock->LockSlot(params.game->GetSlot(params.positionWherePowerupWillBeCreated));
  params.game->Play(SFXType::CreatePowerup);
}

void CreatePowerupAction::LiftChip(Chip& chip) {
  chip.RemoveFromSlot();
  // A chip without a last cell is still lifted, but there is nothing to lock or light.
  if (Slot* slot = chip.lastConnectedSlot) {
    slotLock->LockSlot(slot);
    slot->light()->AddLightWithDuration(settings().lightIntensity, settings().lightDuration);
  }
  if (settings().useParticles) ThrowSparks(chip);
}

void CreatePowerupAction::ThrowSparks(Chip& chip) const {
  createParams.game->particles->CreateParticles(&chip, PositionType::OnDestroyChip, chip.chipType,
                                                chip.itemColor);
}

Routine CreatePowerupAction::Run() {
  EnumeratorsList animations;
  for (int index = 0; index < std::ssize(chipsToMove); ++index) animations.Add(MoveSingleChip(index));
  animations.Add(PowerupCreation());

  const float holdDuration = settings().holdGravityDuration;
  float time = 0;
  while (animations.Update()) {
    time += frame::Seconds();
    // Runs again at each later step once the hold is over, so unlocking has to be repeatable.
    if (time > holdDuration) slotLock->UnlockAll();
    co_await nextFrame;
  }
  // If the animations end early, the action waits out the rest of the hold. With a hold of 0.5
  // seconds and animations of 0.3, that is about 0.2 more.
  while (time < holdDuration) {
    time += frame::Seconds();
    co_await nextFrame;
  }
}

Routine CreatePowerupAction::MoveSingleChip(int index) {
  const Settings& flight = settings();
  // This reference is kept across the waits, so chipsToMove must not grow while the flights run.
  const ChipToMoveDescriptor& moved = chipsToMove[index];
  const Handle<TransformBehaviour> view = ViewOf(moved.chip.get());
  // A chip without a view still needs a path, because its bolt follows the computed position.
  const Vec3 start = view ? view->localPosition() : moved.chip->lastConnectedSlot->localPositionOfCenter();
  const Vec3 end = createParams.game->LocalPositionOfCenter(createParams.positionWherePowerupWillBeCreated);

  for (float time = 0; time <= flight.durationForChip;) {
    // Time advances before the pose is set, so the last pass is already beyond durationForChip and
    // the flight does not stop a step short.
    time += deltaTime;
    const float travelled = flight.positionCurve.Evaluate(Progress(time, flight.durationForChip));
    // Unclamped, so the position curve may carry the chip past the target and back.
    const Vec3 position = LerpUnclamped(start, end, travelled);
    if (view) {
      view->SetLocalPosition(position);
      view->SetLocalScale(FlatScale(Lerp(flight.chipStartScale, flight.chipEndScale, travelled)));
      view->SetAlpha(Lerp(flight.chipStartAlpha, flight.chipEndAlpha, travelled));
    }
    if (moved.bolt) moved.bolt->SetEndPosition(position);
    co_await nextFrame;
  }

  if (moved.bolt) moved.bolt->RemoveFromGame();
  SendToGoal(moved.chip, index);
}

// Looks first for a goal that wants the growing element, then for one that wants the chip itself.
// With neither, the chip is simply removed.
void CreatePowerupAction::SendToGoal(const std::shared_ptr<Chip>& chip, int index) const {
  Match3Game* game = createParams.game;
  CollectGoalAction::CollectGoalParams flight;
  if (chip->hasGrowingElement)
    flight.goal = game->goals.GetActiveGoal({ChipType::GrowingElementPiece, chip->itemColor});
  if (!flight.goal) flight.goal = game->goals.GetActiveGoal(chip->goalKey());
  if (!flight.goal) return chip->RemoveFromGame();

  flight.game = game;
  flight.chipSlot = chip->lastConnectedSlot;
  flight.skipScale = settings().skipScale;
  flight.smallScale = true;
  if (chip->chipType == ChipType::Chip && chip->isFeatherShown) {
    ThrowSparks(*chip);
    // The feather flies in the chip's place, so the chip can go at once. This flight is given no
    // delay of its own.
    flight.moveTransform = game->CreateChipFeather(flight.chipSlot, chip->itemColor);
    chip->RemoveFromGame();
  } else {
    flight.chip = chip;
    // Staggers the chips by their index: the first leaves at once, and with a goalDelay of 0.1 the
    // fourth leaves 0.3 seconds after it arrives.
    flight.delay = settings().goalDelay * static_cast<float>(index);
  }
  game->board->actionManager.Start<CollectGoalAction>(std::move(flight));
}

// Waits, places the powerup, grows it and then keeps the target locked a little longer. Each of
// the three loops tests with <=, so even a duration of 0 takes one step.
Routine CreatePowerupAction::PowerupCreation() {
  const Settings& appearance = settings();
  Match3Game* game = createParams.game;
  Slot* slot = game->GetSlot(createParams.positionWherePowerupWillBeCreated);
  game->particles->CreateParticles(slot, PositionType::BombCreate);
  game->particles->CreateParticles(slot, PositionType::PlacePowerupParticles);
  for (float time = 0; time <= appearance.delayForPowerup;) {
    time += deltaTime;
    co_await nextFrame;
  }

  const Handle<TransformBehaviour> view = ViewOf(PlacePowerup(*slot));
  for (float time = 0; time <= appearance.durationForPowerup;) {
    time += deltaTime;
    if (view) {
      const float grown = appearance.powerupCurve.Evaluate(Progress(time, appearance.durationForPowerup));
      view->SetLocalScale(FlatScale(LerpUnclamped(appearance.startScale, 1, grown)));
      view->SetAlpha(Lerp(appearance.startAlpha, 1, grown));
    }
    co_await nextFrame;
  }

  for (float time = 0; time <= appearance.additionalKeepLock;) {
    time += deltaTime;
    co_await nextFrame;
  }
  // The target cell opens only here, so anything that ends this routine earlier would leave the
  // release to the end of the action.
  powerupCreateLock->UnlockAll();
}

Chip* CreatePowerupAction::PlacePowerup(Slot& slot) const {
  // Whatever occupies the cell by now is removed first, so the powerup is created in an empty one.
  if (Chip* replaced = slot.chip()) replaced->RemoveFromGame();
  Chip* powerup = slot.game->CreatePowerupInSlot(&slot, createParams.powerupToCreate);
  powerup->carriesCoins = createParams.addCoins;
  for (const Slot* lit : slot.game->GetArea(slot.position, settings().lightRadius))
    lit->light()->AddLight(settings().powerupLigtIntensity);
  return powerup;
}

}  // namespace rivetta::NXMatch3
