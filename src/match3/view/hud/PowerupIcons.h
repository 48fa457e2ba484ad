// A widget's pictures of the powerups, of which one is shown at a time.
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

  // Shows none for a type that has no picture.
  void Show(PowerupType type) const {
    for (const PowerupDefinition& icon : powerups) NXUtil::Hide(icon.container);
    if (const PowerupDefinition* icon = Find(type)) NXUtil::Show(icon->container);
  }

  std::vector<PowerupDefinition> powerups;
};

}  // namespace rivetta::NXMatch3
