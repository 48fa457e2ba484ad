// A widget's pictures of the powerups. The widget hides them all before it shows the one it needs.
#pragma once

#include <algorithm>
#include <vector>

#include "app/helpers/NXUtil.h"
#include "match3/game/boosters/PowerupType.h"

namespace rivetta::NXMatch3 {

struct PowerupIcons {
  struct PowerupDefinition {
    PowerupType powerupType = PowerupType::Hammer;
    Handle<GameObject> container;
  };

  // Null for a type that has no picture.
  const PowerupDefinition* Find(PowerupType type) const {
    const auto icon = std::ranges::find(powerups, type, &PowerupDefinition::powerupType);
    return icon != powerups.end() ? &*icon : nullptr;
  }

  // Does nothing for a type that has no picture.
  void Show(PowerupType type) const {
    if (const PowerupDefinition* icon = Find(type)) NXUtil::Show(icon->container);
  }

  std::vector<PowerupDefinition> powerups;
};

}  // namespace rivetta::NXMatch3
