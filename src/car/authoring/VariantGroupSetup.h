// Declares a variant group anywhere in a car, for choices that need no customization point.
#pragma once

#include <memory>
#include <string>

#include "car/variants/VariantGroup.h"
#include "engine/scene/Component.h"

namespace rivetta {

class VariantGroupSetup : public Component {
 public:
  std::shared_ptr<VariantGroup> settings = std::make_shared<VariantGroup>();
  RIVETTA_FIELDS(settings)

  // Registers it with the car on or above its object.
  void Apply();

  // `ownName` when it has text, or else the name of the nearest group on or above the object.
  static std::string GroupNameAt(const GameObject& object, const std::string& ownName);
};

}  // namespace rivetta
