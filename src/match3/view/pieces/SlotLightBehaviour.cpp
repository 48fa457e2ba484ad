/*
 * Ties the view to the cell's light component, which is handed this view, and turns an intensity
 * into the sprite's alpha.
 */
#include "match3/view/pieces/SlotLightBehaviour.h"

#include <memory>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "match3/model/board/Slot.h"
#include "match3/model/obstacles/lights/LightSlotComponent.h"

namespace rivetta::NXMatch3 {

void SlotLightBehaviour::Init(Slot* slot, bool isBackPatternEnabled) {
  // Added only when missing, so a light that the cell already has is kept.
  if (!slot->light()) slot->AddComponent(std::make_shared<LightSlotComponent>());
  InitWithSlotComponent(slot->light());
  SetActive(slotBckSprite, isBackPatternEnabled);
}

void SlotLightBehaviour::InitWithSlotComponent(LightSlotComponent* slotComponent) {
  // Hidden before the component's Init, so that a light shown during that call stays on.
  SetActive(lightSprite, false);
  slotComponent->Init(this);
  gameObject().SetActive(true);
}

void SlotLightBehaviour::SetLight(float intensity) {
  if (!lightSprite) return;
  SetActive(lightSprite, intensity > 0);
  // Intensity goes straight into alpha: 0.5 is half transparent.
  lightSprite->color.a = intensity;
}

void SlotLightBehaviour::SetActive(Component* component, bool active) {
  if (component) component->gameObject().SetActive(active);
}

}  // namespace rivetta::NXMatch3
