/*
 * Starts the vanishing of a pickup through VanishAction and lights its cell. Particles are made
 * here in Init, if the settings ask for them, and so appear before the first pose.
 */
#include "match3/game/actions/destroy/DestroyFromGravityAction.h"

#include "match3/game/Match3Game.h"
#include "match3/model/board/Slot.h"
#include "match3/model/chips/Chip.h"
#include "match3/model/obstacles/lights/LightSlotComponent.h"
#include "match3/model/settings/Match3Settings.h"
#include "match3/view/effects/Match3Particles.h"

namespace rivetta::NXMatch3 {

const DestroyFromGravityAction::Settings& DestroyFromGravityAction::settings() {
  return Match3Settings::instance().Get<Settings>("destroyFromGravityAction");
}

void DestroyFromGravityAction::Init(const std::shared_ptr<Chip>& piece, Slot* cell) {
  // The piece is passed as a copy, since it is still needed for the particles below.
  Begin(piece, cell, settings());
  cell->light()->AddLight(settings().lightIntensity);
  if (settings().activateParticles) {
    cell->game->particles->CreateParticles(piece.get(), PositionType::OnDestroyChip, piece->chipType,
                                           piece->itemColor);
  }
}

}  // namespace rivetta::NXMatch3
