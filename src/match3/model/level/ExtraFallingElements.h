// The falling pickups that a level releases during play, in the order of their release.
#pragma once

#include <vector>

#include "engine/data/Fields.h"

namespace rivetta::NXMatch3 {

struct ExtraFallingElements {
  struct ExtraFallingElement {
    int minMovesBeforeActive = 0;
    int minCreatedChipsBeforeReactivate = 0;  // by the releasing cell, since its last release
    RIVETTA_FIELDS(minMovesBeforeActive, minCreatedChipsBeforeReactivate)

    bool operator==(const ExtraFallingElement&) const = default;
  };

  std::vector<ExtraFallingElement> fallingElementsList;
  RIVETTA_FIELDS(fallingElementsList)

  bool operator==(const ExtraFallingElements&) const = default;
};

}  // namespace rivetta::NXMatch3
