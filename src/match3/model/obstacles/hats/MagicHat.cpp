/*
 * Turns each dispense into a collect flight for a new bunny, and poses the figure in the hat from
 * a single clock. OnUpdate advances the clock and a departing bunny sets it back to zero; the pose
 * follows from the clock alone, so no other animation state has to be kept in step.
 */
#include "match3/model/obstacles/hats/MagicHat.h"

#include <utility>

#include "match3/game/Match3Game.h"
#include "match3/model/board/Slot.h"
#include "match3/model/chips/Chip.h"
#include "match3/model/settings/Match3Settings.h"
#include "match3/view/effects/Match3Particles.h"
#include "match3/view/elements/MagicHatBehaviour.h"
#include "match3/view/flights/CollectGoalAction.h"

namespace rivetta::NXMatch3 {

const MagicHat::Settings& MagicHat::settings() {
  return Match3Settings::instance().Get<Settings>("magicHatSettingsBomb");
}

void MagicHat::Settings::Pose(MagicHatBehaviour* hat, float seconds) const {
  const float risen = InverseLerp(0, durationForBunnyUp, seconds);
  // Unclamped, so a curve that goes above 1 carries the figure past its out pose before it comes
  // back.
  hat->SetBunnyOffset(LerpUnclamped(bunnyOffsetIn, bunnyOffsetOut, positionCurve.Evaluate(risen)));
  hat->SetBunnyScale(LerpUnclamped(bunnyScaleIn, bunnyScaleOut, scaleCurve.Evaluate(risen)));
}

void MagicHat::Init(MagicHatBehaviour* view) {
  hatBehaviour = view;
  UpdateBunny();
}

void MagicHat::OnUpdate(float deltaTime) {
  timeSinceBunnyCollected += deltaTime;
  UpdateBunny();
}

bool MagicHat::IsCompatibleWithPickupGoal(ChipTypeDef goal) const {
  return goal.chipType == ChipType::BunnyChip;
}

void MagicHat::CreateBunny(const SlotDestroyParamsPtr& params) {
  Slot* cell = lastConnectedSlot;
  Match3Game* game = cell->game;
  const std::shared_ptr<Chip> bunny = Shared(game->CreateCharacterInSlot(cell, ChipType::BunnyChip, 0));
  // The bunny is created in the hat's cell but must not stay there as its contents. The shared
  // pointer keeps it alive until the flight has taken it over.
  bunny->RemoveFromSlot();

  CollectGoalAction::CollectGoalParams flight;
  flight.game = game;
  flight.goal = game->goals.GetActiveGoal(bunny->goalKey());
  flight.chip = bunny;
  flight.chipSlot = cell;
  flight.isMagicHat = true;
  flight.explosionCentre = cell->position + IntVector2::down;
  flight.destroyParams = params;
  game->board->actionManager.Start<CollectGoalAction>(std::move(flight));

  Puff(*cell);
  timeSinceBunnyCollected = 0;
}

void MagicHat::Puff(const Slot& cell) {
  cell.game->particles->CreateParticles(cell.localPositionOfCenter(), PositionType::MagicHatCreate,
                                        ChipType::MagicHat, ItemColor::Unknown);
  cell.game->Play(SFXType::BunnyOutOfHat);
}

void MagicHat::UpdateBunny() {
  // With a delay of 0.5 the pose gets -0.5 seconds just after a bunny has left, and 0 half a
  // second later, when the rise begins. The clock of a new hat starts at 100, as if the last bunny
  // had left long ago.
  if (hatBehaviour) settings().Pose(hatBehaviour, timeSinceBunnyCollected - settings().delayUp);
}

}  // namespace rivetta::NXMatch3
