// Seven days of gifts; a tap anywhere opens the current one. Nothing limits it to once a day, so only the
// developer's settings lead here.
#pragma once

#include "app/helpers/ComponentPool.h"
#include "engine/scene/Component.h"

namespace rivetta {

class DailyGiftsScreen : public Component {
 public:
  ComponentPool smallGiftPanels;
  ComponentPool bigGiftPanels;
  Handle<GameObject> scalingTransform;
  float screenSizePercent = 0.9f;
  int padding = 1;

  void Init();
  void ButtonCallback_OnBackgroundClick();

 private:
  void OnEnable() override { Init(); }
};

}  // namespace rivetta
