// The boosters that a player aims at a cell during a level.
#pragma once

#include "engine/data/Fields.h"

namespace rivetta::NXMatch3 {

enum class PowerupType { Hammer = 0, PowerHammer = 1 };
RIVETTA_ENUM_NAMES(PowerupType, Hammer, PowerHammer)

}  // namespace rivetta::NXMatch3
