// The view of a chip, for callers to whom a missing cell, chip or view all mean "nothing to show".
#pragma once

#include "match3/model/board/Slot.h"
#include "match3/model/chips/Chip.h"
#include "match3/view/TransformBehaviour.h"

namespace rivetta::NXMatch3 {

inline TransformBehaviour* ViewOf(Chip* chip) {
  return chip ? chip->GetComponentBehaviour<TransformBehaviour>() : nullptr;
}

inline TransformBehaviour* ChipViewIn(const Slot* slot) { return slot ? ViewOf(slot->chip()) : nullptr; }

}  // namespace rivetta::NXMatch3
