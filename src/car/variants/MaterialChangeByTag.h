// Tags name material slots across the car, so that one choice can change them all.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/data/Fields.h"
#include "engine/render/Material.h"

namespace rivetta {

class MeshRenderer;

struct MeshMaterialTag {
  static constexpr int everySlot = -1;

  std::string tagName;
  Handle<MeshRenderer> meshRenderer;
  int materialIndex = 0;
  RIVETTA_FIELDS(tagName, meshRenderer, materialIndex)

  bool Covers(int slot) const { return materialIndex < 0 || materialIndex == slot; }
};

struct MaterialChangeByTag {
  enum class Change { ReplaceMaterial, ReplaceColor, ReplaceMaterialKeepAO };

  std::string tagName;
  Change change = Change::ReplaceMaterial;
  MaterialPtr material;
  std::string colorPropertyName;  // the saved colour that `ReplaceColor` paints with
  RIVETTA_FIELDS(tagName, change, material, colorPropertyName)
};
RIVETTA_ENUM_NAMES(MaterialChangeByTag::Change, ReplaceMaterial, ReplaceColor, ReplaceMaterialKeepAO)

inline bool HasChangeForTag(const std::vector<MaterialChangeByTag>& changes, std::string_view tag) {
  return std::ranges::count(changes, tag, &MaterialChangeByTag::tagName) > 0;
}

}  // namespace rivetta
