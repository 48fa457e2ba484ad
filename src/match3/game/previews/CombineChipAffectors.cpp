/*
 * Animates the pair from a clock that starts with the object and is not reset by Init, so a new
 * preview needs a new instance. Update and Clear dereference both cells, so Init has to come
 * first.
 */
#include "match3/game/previews/CombineChipAffectors.h"

#include "engine/core/Frame.h"
#include "match3/game/Match3Game.h"
#include "match3/model/board/Slot.h"
#include "match3/model/settings/Match3Settings.h"
#include "match3/view/effects/LightingBolt.h"

namespace rivetta::NXMatch3 {

const CombineChipAffectors::Settings& CombineChipAffectors::settings() {
  return Match3Settings::instance().Get<Settings>("combineChipAffectorSettings");
}

void CombineChipAffectors::Init(Slot* swiped, Slot* partner, Match3Game& game) {
  slot = swiped;
  mixSlot = partner;
  // AddBolt passes null through, and the pair then leans without a bolt.
  AddBolt(game.CreateLightingBoltPowerup(), slot, mixSlot);
}

void CombineChipAffectors::Update() {
  time += frame::Seconds();
  Lean(*slot, *mixSlot, time, settings());
  for (const auto& bolt : bolts) {
    if (bolt) bolt->SetPositionFromSlots();
  }
}

void CombineChipAffectors::Clear() {
  ChipAffectorBase::Clear();
  Reset(*slot);
  Reset(*mixSlot);
}

}  // namespace rivetta::NXMatch3
