// One choice of a variant group, and what it does to tagged materials. It changes only a renderer's own
// materials, never those that others share.
#pragma once

#include <string_view>
#include <vector>

#include "car/variants/ChangeColor.h"
#include "engine/render/Sprite.h"

namespace rivetta {

class VariantGroup;

struct Variation {
  Color uiSpriteColor;
  SpritePtr itemSprite;
  std::vector<ChangeColor> changeColor;
  std::vector<MaterialChangeByTag> changesByTag;
  RIVETTA_FIELDS(uiSpriteColor, itemSprite, changeColor, changesByTag)

  bool HasCustomizationForTag(std::string_view tag) const;
  const ChangeColor* GetChangeColorForName(std::string_view name) const;

  // Its own changes, and then those of each chosen colour.
  void ApplyChangesToTag(const MeshMaterialTag& tag, VariantGroup& variantGroup) const;
  static void ApplyChangesToTagList(const MeshMaterialTag& tag, VariantGroup& variantGroup,
                                    const std::vector<MaterialChangeByTag>& changes);
};

}  // namespace rivetta
