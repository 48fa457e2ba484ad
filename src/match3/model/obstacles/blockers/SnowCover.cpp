/*
 * Breaks the single layer of snow at one hit, with sound, particles and a wobble.
 */
#include "match3/model/obstacles/blockers/SnowCover.h"

#include "match3/game/Match3Game.h"
#include "match3/model/board/Slot.h"
#include "match3/model/obstacles/Hits.h"
#include "match3/view/effects/Match3Particles.h"

namespace rivetta::NXMatch3 {

SlotDestroyResolution SnowCover::DestroyLayer(const SlotDestroyParamsPtr&) {
  Match3Game& game = *lastConnectedSlot->game;
  game.Play(SFXType::SnowDestroy);
  // `slot` may be null here; the sound and the removal do not depend on it.
  if (slot) {
    game.particles->CreateParticles(slot, PositionType::BubblesDestroy);
    if (initProperties.wobbleSettings) slot->Wobble(initProperties.wobbleSettings);
  }
  RemoveFromGame();
  return hit::layerBroken;
}

}  // namespace rivetta::NXMatch3
