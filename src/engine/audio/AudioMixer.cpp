/*
 * Keeps levels in decibels and converts them on request, so a change is heard as soon as a source
 * next asks.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>

#include "engine/audio/Audio.h"

namespace rivetta {

AudioMixer* AudioMixer::Find(std::string_view name) {
  return name == "Master" ? &Audio::current().mixer : nullptr;
}

void AudioMixer::SetFloat(std::string_view parameter, float level) {
  if (parameter == "MusicVolume") levels[static_cast<size_t>(MixerGroup::Music)] = level;
  if (parameter == "SfxVolume") levels[static_cast<size_t>(MixerGroup::Effects)] = level;
}

// 0 dB gives 1 and -20 dB gives 0.1; -80 dB gives exactly 0, not 0.0001.
float AudioMixer::Gain(MixerGroup group) const {
  return Decibels(group) <= silence ? 0 : std::pow(10.0f, Decibels(group) / 20);
}

}  // namespace rivetta
