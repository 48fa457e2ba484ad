// The sound of the running application: its device, its mixer and the clips it has loaded. It must outlive
// the world, whose sources play on the device.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Current.h"

namespace rivetta {

class Audio : public Current<Audio> {
 public:
  // With no device it plays silently.
  explicit Audio(std::unique_ptr<AudioDevice> device = nullptr);

  AudioDevice& device() { return *device_; }

  // See `AudioClip::Find`.
  AudioClipPtr FindClip(std::string_view name);
  // Makes a clip that is not among the assets known by its name.
  void AddClip(const AudioClipPtr& clip) { clips[clip->name()] = clip; }

  AudioMixer mixer;

 private:
  std::unique_ptr<AudioDevice> device_;
  std::map<std::string, AudioClipPtr, std::less<>> clips;
};

}  // namespace rivetta
