// The boosters that a player aims at a cell during a level.
#pragma once

namespace rivetta::NXMatch3 {

enum class PowerupType { Hammer = 0, PowerHammer = 1 };

}  // namespace rivetta::NXMatch3
