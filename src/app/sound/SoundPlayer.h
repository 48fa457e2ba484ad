// Components that give an object a sound of its own: one to play when its button is clicked, and one to play
// whenever it is shown.
#pragma once

#include "app/sound/SFXType.h"
#include "engine/scene/Component.h"

namespace rivetta {

class SoundPlayer : public Component {
 public:
  explicit SoundPlayer(SFXType soundType = SFXType::ButtonPress) : soundType(soundType) {}

  void ButtonCallback_OnClick();

  SFXType soundType;
};

class PlaySoundOnShow : public Component {
 public:
  explicit PlaySoundOnShow(SFXType soundType = SFXType::ButtonPress) : soundType(soundType) {}

  SFXType soundType;

 private:
  void OnEnable() override;
};

}  // namespace rivetta
