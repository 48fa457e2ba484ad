// Plays one clip at a time, for as long as it is enabled and active. Changes of volume, pitch and looping
// apply to what is playing; a new clip waits for the next `Play`. The time scale has no effect on it.
#pragma once

#include <memory>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Component.h"

namespace rivetta {

class AudioSource : public Component {
 public:
  AudioClipPtr clip;
  MixerGroup group = MixerGroup::Effects;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool playOnEnable = false;

  // From the start. Does nothing without a clip, or while the source is not live.
  void Play();
  void Stop() { voice.reset(); }
  bool isPlaying() const { return voice != nullptr; }

 private:
  void OnEnable() override;
  void LateUpdate() override;
  void OnDisable() override { Stop(); }

  void Advance(float seconds);

  std::unique_ptr<Voice> voice;
};

}  // namespace rivetta
