// The testers' screen for starting an experiment run: it takes the tester's name and starts the game over as
// a new install.
#pragma once

#include "engine/scene/Component.h"

namespace rivetta {

class TextField;

class ExperimentsScreen : public Component {
 public:
  Handle<TextField> label;

  void Show();
  void Init();
  void ButtonCallback_StartExperiment();

 private:
  void OnEnable() override { Init(); }
};

void LayOutExperimentsScreen(GameObject& layer);

}  // namespace rivetta
