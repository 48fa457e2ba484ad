/*
 * Pops a chip with particles, light and an optional animation of its own. Init decides which
 * settings apply, and VanishAction::Run later calls OnFirstStep and then poses the view.
 */
#include "match3/game/actions/destroy/DestroyChipAction.h"

#include <utility>

#include "match3/game/Match3Game.h"
#include "match3/model/board/Slot.h"
#include "match3/model/chips/Chip.h"
#include "match3/model/obstacles/lights/LightSlotComponent.h"
#include "match3/model/settings/Match3Settings.h"
#include "match3/view/effects/Match3Particles.h"
#include "match3/view/pieces/ChipBehaviour.h"

namespace rivetta::NXMatch3 {

const DestroyChipAction::Settings& DestroyChipAction::settings() const {
  Match3Settings& asset = Match3Settings::instance();
  const Settings& usual = asset.Get<Settings>("destroyActionSettings");
  // The switch is read from the usual record, so its value in the rocket record plays no part.
  return isHitByRocket && usual.useRocketDestroySettings ? asset.Get<Settings>("destroyActionSettingsRocket")
                                                         : usual;
}

void DestroyChipAction::Init(std::shared_ptr<Chip> piece, Slot* cell,
                             const SlotDestroyParamsPtr& destroyParams) {
  // Must come before settings(), which reads this flag to choose the record. Null parameters count
  // as no rocket.
  isHitByRocket = destroyParams && destroyParams->isHitByBomb && IsRocket(destroyParams->bombType);
  const Settings& pop = settings();
  Begin(std::move(piece), cell, pop);
  cell->light()->AddLight(pop.lightIntensity);
}

void DestroyChipAction::OnFirstStep() {
  using enum PositionType;
  // The cast holds because Init accepts nothing but a Chip.
  Chip* piece = static_cast<Chip*>(chip.get());
  auto* sparks = slot->game->particles->CreateParticles(
      piece, isHitByRocket ? OnDestroyChipRocket : OnDestroyChip, piece->chipType, piece->itemColor);

  auto* view = piece->GetComponentBehaviour<ChipBehaviour>();
  // Without a view the particles still appear.
  if (!view) return;
  view->SetBrightness(settings().brightness);
  if (settings().useChipAnimation) view->StartChipDestroyAnimation(sparks);
}

}  // namespace rivetta::NXMatch3
