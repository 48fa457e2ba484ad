// The tile of one gift, with a look for each kind.
#pragma once

#include <vector>

#include "app/helpers/VisualStyleSet.h"
#include "engine/scene/Component.h"
#include "match3/model/ChipType.h"
#include "meta/gifts/Gift.h"

namespace rivetta {

class Image;
class Label;

class GiftBoxScreenGiftItem : public Component {
 public:
  struct GiftTypeStyle {
    Gift kind;
    Handle<Label> label;
    VisualStyleSet style{};
    // If there is one, it gets the display sprite of the chip type.
    Handle<Image> imageRepresentation{};
    NXMatch3::ChipType chipTypeUsedForRepresentation = NXMatch3::ChipType::Chip;

    bool isApplicable(const Gift& gift) const { return kind.IsSameKind(gift); }
    void Apply() const;
  };

  std::vector<Handle<GameObject>> widgetsToHide;
  std::vector<GiftTypeStyle> giftStyles;

  void Init(const Gift& gift);
  const GiftTypeStyle* GetApplicableStyle(const Gift& gift) const;
};

}  // namespace rivetta
