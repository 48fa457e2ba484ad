// What two powerups do when they are swapped together.
#pragma once

#include <memory>

namespace rivetta::NXMatch3 {

class InputAffectorExport;
class PowerupList;
class Slot;

struct PowerupMix {
  // Uses both powerups up and starts their joint effect.
  void Start() const;

  const PowerupList& powerups;
  // The cell that was swiped to.
  Slot& centre;
  bool hasCarpet = false;
  std::shared_ptr<InputAffectorExport> affectorExport{};
};

}  // namespace rivetta::NXMatch3
