// What the engine needs of a sound card: voices that each play one clip once or in a loop.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"

namespace rivetta {

// Sounds from the first `Advance` until its clip ends or it is destroyed. It must not outlive its device.
class Voice {
 public:
  struct Settings {
    float gain = 1;
    float pitch = 1;
    bool loop = false;
  };

  virtual ~Voice() = default;

  // Called once a frame with the real seconds since the last call.
  virtual void Advance(float seconds, const Settings& settings) = 0;
  virtual bool hasEnded() const = 0;
};

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  virtual std::unique_ptr<Voice> NewVoice(AudioClipPtr clip) = 0;
};

}  // namespace rivetta
