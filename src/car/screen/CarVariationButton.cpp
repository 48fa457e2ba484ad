/*
 * Sets up a button as a variation or as a preset colour, and passes its click on. A variation's
 * click goes to the panel through the handle, a colour's to the callback; either way the receiver
 * gets the button itself and reads the stored index from it.
 */
#include "car/screen/CarVariationButton.h"

#include <utility>

#include "app/helpers/NXUtil.h"
#include "app/sound/NXSoundSystem.h"
#include "car/screen/CarVariationPanel.h"
#include "engine/ui/Image.h"

namespace rivetta {

void CarVariationButton::Init(CarVariationPanel& panel, int index, const Variation& variation) {
  variationIndex = index;
  variationPanel = panel;
  NXUtil::SetColor(image, variation.uiSpriteColor);
  NXUtil::SetActive(topImage, variation.itemSprite != nullptr);
  NXUtil::SetSprite(topImage, variation.itemSprite);
}

void CarVariationButton::Init(OnSelected onChosen, const ChangeColor& choice, int index,
                              const ChangeColor::PresetColor& preset) {
  // Cleared so that a colour's click reaches the callback alone.
  variationPanel = nullptr;
  changeColor = &choice;
  presetColorIndex = index;
  onSelected = std::move(onChosen);
  NXUtil::SetColor(image, preset.color);
  NXUtil::Hide(topImage);
}

void CarVariationButton::OnClick() {
  NXSoundSystem::Play(SFXType::Flip);
  Call(onSelected, *this);
  if (variationPanel) variationPanel->ButtonCallback_OnChange(*this);
}

}  // namespace rivetta
