// For developers: asks the backend for the positions of a range of players, and ignores the answer.
#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace rivetta {

class PlayerPositionRequestTest : public Component {
 public:
  // Both included.
  int startPid = 0;
  int endPid = 0;

  void GetPlayerPositionList(Action onComplete);

 private:
  void OnRequestComplete();

  Action onPopulationComplete;
};

}  // namespace rivetta
