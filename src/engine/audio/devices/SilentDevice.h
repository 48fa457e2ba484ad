// Stands in where there is no sound card. Nothing is heard, but clips take their time and end.
#pragma once

#include "engine/audio/AudioDevice.h"

namespace rivetta {

class SilentDevice : public AudioDevice {
 public:
  std::unique_ptr<Voice> NewVoice(AudioClipPtr clip) override;
};

}  // namespace rivetta
