// Shows the frame rate, averaged over some frames, and holds the game to a target rate while it does.
#pragma once

#include "engine/scene/Component.h"

namespace rivetta {

class Label;

class FPSDisplay : public Component {
 public:
  Handle<Label> label;
  int iterationsBeforeDisplay = 1;
  int targetFrameRate = 60;

 private:
  void Update() override { enumerator.Step(); }
  Routine Measure();

  Routine enumerator = Measure();
};

}  // namespace rivetta
