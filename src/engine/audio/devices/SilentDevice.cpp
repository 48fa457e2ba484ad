/*
 * Keeps time against the clip's length without decoding it.
 */
#include "engine/audio/devices/SilentDevice.h"

#include <cmath>

namespace rivetta {
namespace {

class SilentVoice : public Voice {
 public:
  explicit SilentVoice(float length) : length(length) {}

  void Advance(float seconds, const Settings& settings) override {
    position += seconds * settings.pitch;
    // Wrapping keeps a loop from reaching its end: 2.5 s into a 2 s clip becomes 0.5 s. A clip of
    // no length is left out, since fmod by zero gives NaN, and ends at once.
    if (settings.loop && length > 0) position = std::fmod(position, length);
  }

  bool hasEnded() const override { return position >= length; }

 private:
  float length;
  float position = 0;
};

}  // namespace

std::unique_ptr<Voice> SilentDevice::NewVoice(AudioClipPtr clip) {
  return std::make_unique<SilentVoice>(clip->length());
}

}  // namespace rivetta
