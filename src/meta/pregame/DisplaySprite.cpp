/*
 * Looks up the display settings for a piece and its colour and puts their sprite on the image;
 * with a null image it only tells whether there are settings.
 */
#include "meta/pregame/DisplaySprite.h"

#include "app/helpers/NXUtil.h"
#include "engine/render/Sprite.h"
#include "match3/model/settings/Match3Settings.h"

namespace rivetta {

bool ShowDisplaySprite(Image* image, NXMatch3::ChipType chipType, NXMatch3::ItemColor color) {
  const auto* display = NXMatch3::Match3Settings::instance().GetChipDisplaySettings(chipType, color);
  if (display && image) NXUtil::SetSprite(image, Sprite::Find(display->displaySprite));
  return display != nullptr;
}

}  // namespace rivetta
