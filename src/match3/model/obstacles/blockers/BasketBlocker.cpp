/*
 * Wears a basket down one layer a hit and keeps its view on whatever it holds. The hit handlers
 * inherited from LayeredBlocker lead to DestroyLayer, which relies on the level set by Init. The
 * view is placed on transform changes and again on updates, so it stays with a falling piece.
 */
#include "match3/model/obstacles/blockers/BasketBlocker.h"

#include "match3/game/Match3Game.h"
#include "match3/game/pieces/ChipViews.h"
#include "match3/model/board/Slot.h"
#include "match3/model/chips/Chip.h"
#include "match3/model/chips/MovingElement.h"
#include "match3/model/obstacles/Hits.h"
#include "match3/model/obstacles/lights/LightSlotComponent.h"
#include "match3/model/settings/Match3Settings.h"

namespace rivetta::NXMatch3 {

const BasketBlocker::Settings& BasketBlocker::settings() {
  return Match3Settings::instance().Get<Settings>("basketBlockerSettings");
}

void BasketBlocker::Init(const InitProperties& properties) {
  initProperties = properties;
  level = properties.level;
}

SlotDestroyResolution BasketBlocker::DestroyLayer(const SlotDestroyParamsPtr&) {
  // Played before the decrement, so the sound gets the level that is being broken.
  lastConnectedSlot->game->Play(SFXType::ChocolateBreak, level);
  --level;
  hit::ShowLayer(*this, level - 1);
  hit::ThrowDebris(*this, ChipType::BasketBlocker);
  if (level > 0) return hit::layerBroken;

  // Asked before RemoveFromGame, since the answer depends on the chip now in the cell.
  const SlotDestroyResolution resolution = LastLayerBroken(initProperties.canFallthroughPickup);
  RemoveFromGame();
  return resolution;
}

void BasketBlocker::OnSlotComponentMadeAStartMove(const SlotStartMoveParams& move) {
  if (!move.fromSlot || !move.fromSlot->backLight) return;
  move.fromSlot->backLight->AddLightWithDuration(LightSlotComponent::maxIntensity(),
                                                 settings().lightDuration);
}

void BasketBlocker::OnSlotComponentMadeATransformChange(SlotComponent* component) {
  if (slot) FollowViewOf(component);
}

void BasketBlocker::OnUpdate(float) {
  if (!slot) return;
  SlotComponent* content = slot->chip();
  // A cell without a chip may still hold a MovingElement, and the basket then follows that;
  // FollowViewOf ignores null.
  FollowViewOf(content ? content : slot->GetSlotComponent<MovingElement>());
}

}  // namespace rivetta::NXMatch3
