// Shows a cascade's match the way a held swipe would preview it, and then destroys it.
#pragma once

#include "match3/game/actions/matches/HeldIslandAction.h"

namespace rivetta::NXMatch3 {

class DestroyMatchingIslandAction : public HeldIslandAction {
 private:
  Routine Run() override;
};

}  // namespace rivetta::NXMatch3
