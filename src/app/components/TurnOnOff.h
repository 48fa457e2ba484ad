// Blinks some objects for as long as it is enabled, starting with them shown.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace rivetta {

class TurnOnOff : public Component {
 public:
  float durationOn = 1;
  float durationOff = 1;
  std::vector<Handle<GameObject>> transformsToControl;

 private:
  void OnEnable() override;
  void Update() override { action.StepOrClear(); }

  Routine DoBlink();

  Routine action;
};

}  // namespace rivetta
