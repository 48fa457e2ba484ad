/*
 * Shows the visuals that fit the given type and colour, and takes the icon from the chip display
 * settings.
 */
#include "match3/view/powerups/FlyingSaucerBehaviour.h"

#include "app/helpers/NXUtil.h"
#include "engine/render/SpriteRenderer.h"
#include "match3/model/settings/Match3Settings.h"

namespace rivetta::NXMatch3 {

void FlyingSaucerBehaviour::VisualStyle::SetActive(bool active) const {
  for (GameObject* item : visualItems) NXUtil::SetActive(item, active);
}

void FlyingSaucerBehaviour::Init(ChipType chipType, ItemColor itemColor) {
  // Styles that do not fit are switched off too, which clears the look of an earlier Init.
  for (const VisualStyle& style : visualStyles) style.SetActive(style.IsApplicable(chipType, itemColor));
  const auto* display = Match3Settings::instance().GetChipDisplaySettings(chipType, itemColor);
  // Without display settings the icon keeps its sprite.
  if (display && iconSprite) iconSprite->sprite = Sprite::Find(display->displaySprite);
}

}  // namespace rivetta::NXMatch3
