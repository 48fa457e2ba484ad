// Shows for a moment the boosters that a run of wins has earned, before they are put on the board.
#pragma once

#include "engine/scene/Component.h"

namespace rivetta {
class RankedBoostersContainer;
}

namespace rivetta::NXMatch3 {

class RankedBoostersStartAnimation : public Component {
 public:
  void Show(int rankLevel);

  Handle<RankedBoostersContainer> boosters;
  // Until the first of them lands.
  float boosterDelay = 1;
  float timeToLive = 0;

 private:
  void Update() override { animation.Step(); }
  Routine DoShow();

  Routine animation;
};

}  // namespace rivetta::NXMatch3
