// Loads the main scene behind a progress bar. A player who has yet to accept the terms is asked when the bar
// reaches 90 %, and the scene is held back until then.
#pragma once

#include <string>

#include "engine/core/Routine.h"
#include "engine/scene/Component.h"

namespace rivetta {

class Image;

class SplashScreen : public Component {
 public:
  std::string sceneName = "MainUI";
  bool showTermsOfServiceDialog = false;
  Handle<Image> progressBarSprite;

  void Init();

 private:
  void OnEnable() override { Init(); }
  void Update() override { animationEnumerator.Step(); }

  Routine DoLoadFirstScene();

  Routine animationEnumerator;
};

}  // namespace rivetta
