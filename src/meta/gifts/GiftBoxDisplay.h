// A home screen's bar of stages towards the next gift, with a button to collect it. It reads the progress
// each time it is shown.
#pragma once

#include "engine/scene/Component.h"

namespace rivetta {

class Image;
class Label;

class GiftBoxDisplay : public Component {
 public:
  Handle<GameObject> mainContainer;
  Handle<Label> countLabel;
  Handle<Image> fillSprite;
  Handle<GameObject> buttonContainer;

  void Init();
  void ButtonCallback_OnClick();

 private:
  void OnEnable() override { Init(); }
};

}  // namespace rivetta
