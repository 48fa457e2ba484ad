// On a subpart: one variation that puts a material on all of it or, with none given, brings back the
// materials that it was made with.
#pragma once

#include <string>

#include "car/authoring/VariantGroupSetup.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace rivetta {

class MaterialChangeVariation : public Component {
 public:
  struct Config {
    int variantIndex = 0;
    MaterialPtr materialToApply;
    std::string groupName;
    RIVETTA_FIELDS(variantIndex, materialToApply, groupName)
  };

  Config config;
  RIVETTA_FIELDS(config)

  std::string groupName() const { return VariantGroupSetup::GroupNameAt(gameObject(), config.groupName); }

  // Replaces the subpart's modifications for that variation.
  void Apply();
};

// A note for outside tools: a variation whose materials are named like another's, but for one word.
class CopyMaterialChangeVariation : public Component {
 public:
  struct Config {
    int variantIndex = 0;
    std::string replace;
    std::string replaceWith;
    std::string groupName;
    RIVETTA_FIELDS(variantIndex, replace, replaceWith, groupName)
  };

  Config config;
  RIVETTA_FIELDS(config)

  std::string groupName() const { return VariantGroupSetup::GroupNameAt(gameObject(), config.groupName); }
};

}  // namespace rivetta
