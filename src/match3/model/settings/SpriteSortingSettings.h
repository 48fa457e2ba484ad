// Where in the drawing order a piece goes while an action has it.
#pragma once

#include "engine/data/Fields.h"

namespace rivetta {
class Renderer;
}

namespace rivetta::NXMatch3 {

struct SpriteSortingSettings {
  int sortingLayerId = 0;
  int sortingOrder = 0;
  RIVETTA_FIELDS(sortingLayerId, sortingOrder)

  // A null renderer is ignored.
  void Set(Renderer* renderer) const;
};

}  // namespace rivetta::NXMatch3
