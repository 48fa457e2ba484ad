// A label by which code can ask the car for one of its hinges.
#pragma once

#include "engine/data/Fields.h"

namespace rivetta {

enum class PartHingeType { Unknown, BrakePart };
RIVETTA_ENUM_NAMES(PartHingeType, Unknown, BrakePart)

}  // namespace rivetta
