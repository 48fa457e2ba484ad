// Components that give an object a sound of its own.
#pragma once

#include "app/sound/NXSoundSystem.h"

namespace rivetta {

class SoundPlayer : public Component {
 public:
  explicit SoundPlayer(SFXType soundType = SFXType::ButtonPress) : soundType(soundType) {}

  void ButtonCallback_OnClick() { NXSoundSystem::Play(soundType); }

  SFXType soundType;
};

class PlaySoundOnShow : public Component {
 public:
  explicit PlaySoundOnShow(SFXType soundType = SFXType::ButtonPress) : soundType(soundType) {}

  SFXType soundType;

 private:
  void OnEnable() override { NXSoundSystem::Play(soundType); }
};

}  // namespace rivetta
