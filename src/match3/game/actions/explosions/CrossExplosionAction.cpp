/*
 * Sorts the cells of a plus shape into circles by distance, locks them all at once, and then hits
 * one circle after another with a delay between them. Init builds everything that Run walks
 * through, so it has to be called first. The hits share a single parameter object, and the blast
 * closes with a jolt to a square ring of cells.
 */
#include "match3/game/actions/explosions/CrossExplosionAction.h"

#include <utility>

#include "match3/game/Match3Game.h"
#include "match3/game/actions/destroy/DestroyChipAction.h"
#include "match3/game/actions/explosions/Blast.h"
#include "match3/model/board/Slot.h"
#include "match3/model/obstacles/lights/LightSlotComponent.h"
#include "match3/model/settings/Match3Settings.h"
#include "match3/view/effects/Match3Particles.h"

namespace rivetta::NXMatch3 {

const CrossExplosionAction::Settings& CrossExplosionAction::settings() {
  return Match3Settings::instance().Get<Settings>("crossExplosionSettings");
}

void CrossExplosionAction::Init(Parameters crossParameters) {
  parameters = std::move(crossParameters);
  const IntVector2 centre = parameters.startPosition;

  // The first circle stays empty: it is the pause before the centre is hit.
  circles.resize(2);
  // With radius 2 on an open board the circles hold 0, 1, 4 and 4 cells.
  AddToLastCircle(centre);
  for (int distance = 1; distance <= parameters.radius; ++distance) {
    circles.emplace_back();
    for (const IntVector2 arm : IntVector2::upDownLeftRight) AddToLastCircle(centre + arm * distance);
  }

  NewBlastLock(lockContainer)->LockSlots(allAffectedSlots);
  parameters.game->particles->CreateParticles(parameters.game->LocalPositionOfCenter(centre),
                                              PositionType::OnSeekingMissleExplosion, ChipType::SeekingMissle,
                                              ItemColor::Unknown);
}

// Positions without a cell are left out. A circle can therefore be empty, but it still takes its
// delay, so the rhythm is the same at the board's edge.
void CrossExplosionAction::AddToLastCircle(IntVector2 position) {
  Slot* slot = parameters.game->GetSlot(position);
  if (!slot) return;
  circles.back().push_back(slot);
  allAffectedSlots.push_back(slot);
}

Routine CrossExplosionAction::Run() {
  const Settings& blast = settings();
  Match3Game* game = parameters.game;
  const auto destroyParams = std::make_shared<SlotDestroyParams>();
  destroyParams->isHitByBomb = true;
  destroyParams->isHavingCarpet = parameters.isHavingCarpet;
  destroyParams->isExplosion = parameters.explode;
  destroyParams->explosionCentre = parameters.startPosition;

  if (parameters.bombChip)
    game->board->actionManager.Start<DestroyChipAction>(parameters.bombChip,
                                                        game->GetSlot(parameters.startPosition), nullptr);

  for (const std::vector<Slot*>& circle : circles) {
    for (Slot* slot : circle) {
      slot->OnDestroySlot(destroyParams);
      slot->light()->AddLight(blast.lightIntensityRange.min);
    }
    // Compares addresses to find the last circle, which needs no delay after it. This works only
    // while the loop variable is a reference into circles.
    if (&circle == &circles.back()) break;
    for (float time = 0; time < blast.delay;) {
      time += game->board->currentDeltaTime;
      co_await nextFrame;
    }
  }

  // The ring lies at the arms' own length, so it includes the arm tips. With radius 1 it is the
  // four arms and the four diagonal cells.
  AffectOuterCircleWithExplosion(*game, parameters.startPosition, parameters.radius, blast.shockWaveOffset);
  // With a lockReleaseDelay of 0 the loop is skipped and the routine ends in the same step as the
  // jolt.
  for (float time = 0; time < blast.lockReleaseDelay;) {
    time += game->board->currentDeltaTime;
    co_await nextFrame;
  }
}

}  // namespace rivetta::NXMatch3
