/*
 * Bursts the bubbles over a cell and reports it to the board's bubble component, which then skips
 * the pending spread.
 */
#include "match3/model/obstacles/bubbles/BubblesPieceBlocker.h"

#include "match3/game/Match3Game.h"
#include "match3/model/board/Slot.h"
#include "match3/model/obstacles/Hits.h"
#include "match3/model/obstacles/bubbles/BubblesBoardComponent.h"
#include "match3/view/effects/Match3Particles.h"

namespace rivetta::NXMatch3 {

SlotDestroyResolution BubblesPieceBlocker::DestroyLayer(const SlotDestroyParamsPtr&) {
  Match3Game& game = *lastConnectedSlot->game;
  game.board->bubblesBoardComponent->OnBubbleBurst(this);
  // The particles need a cell to appear at; the sound does not.
  if (slot) game.particles->CreateParticles(slot, PositionType::BubblesDestroy);
  game.Play(SFXType::SnowDestroy);
  RemoveFromGame();
  return hit::layerBroken;
}

}  // namespace rivetta::NXMatch3
