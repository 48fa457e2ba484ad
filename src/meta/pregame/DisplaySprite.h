// The picture that the match-3 settings give a kind of piece, for goals, boosters and gifts.
#pragma once

#include "match3/model/ChipType.h"
#include "match3/model/ItemColor.h"

namespace rivetta {

class Image;

// False, and the image stays as it is, when the settings have none.
bool ShowDisplaySprite(Image* image, NXMatch3::ChipType chipType,
                       NXMatch3::ItemColor color = NXMatch3::ItemColor::Uncolored);

}  // namespace rivetta
