/*
 * Supplies the settings and the opening particle burst for a vanishing box, while
 * VanishAction::Run does the timing and the removal. The burst is placed at the centre of the
 * cell, so it needs no view.
 */
#include "match3/game/actions/destroy/DestroyBoxAction.h"

#include "match3/game/Match3Game.h"
#include "match3/model/board/Slot.h"
#include "match3/model/settings/Match3Settings.h"
#include "match3/view/effects/Match3Particles.h"

namespace rivetta::NXMatch3 {

const DestroyBoxAction::Settings& DestroyBoxAction::settings() {
  return Match3Settings::instance().Get<Settings>("destroyBoxActionSettings");
}

void DestroyBoxAction::OnFirstStep() {
  slot->game->particles->CreateParticles(slot->localPositionOfCenter(), PositionType::BoxDestroy,
                                         ChipType::Box, 0);
}

}  // namespace rivetta::NXMatch3
