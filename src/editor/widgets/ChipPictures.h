// The game's own pictures of chips and elements, for the editor's widgets and lists.
#pragma once

#include "engine/render/Sprite.h"
#include "match3/model/settings/Match3Settings.h"

namespace rivetta::NXMatch3 {

// Null when the settings have none.
inline SpritePtr DisplaySprite(ChipType chipType, ItemColor itemColor = ItemColor::Uncolored) {
  const ChipDisplaySettings* display = Match3Settings::instance().GetChipDisplaySettings(chipType, itemColor);
  return display ? Sprite::Find(display->displaySprite) : nullptr;
}

}  // namespace rivetta::NXMatch3
