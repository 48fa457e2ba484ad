// Plays through OpenAL. Every voice streams its clip, so that music starts without a pause for decoding and
// loops without a seam.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/audio/AudioDevice.h"

namespace rivetta {

class OpenAlDevice : public AudioDevice {
 public:
  static constexpr int loopbackSampleRate = 44100;

  // The system's sound card; null when there is none.
  static std::unique_ptr<OpenAlDevice> Open();
  // A device that mixes only when `Render` is called; null when the library has none.
  static std::unique_ptr<OpenAlDevice> OpenLoopback();
  ~OpenAlDevice() override;

  std::unique_ptr<Voice> NewVoice(AudioClipPtr clip) override;
  // Mixes the next mono samples of a loopback device.
  void Render(std::span<int16_t> samples);

 private:
  struct Context;

  explicit OpenAlDevice(std::unique_ptr<Context> context);
  static std::unique_ptr<OpenAlDevice> Adopt(std::unique_ptr<Context> context, const int* attributes);

  std::unique_ptr<Context> context;
};

}  // namespace rivetta
