// The volume of each group of sounds. There is one mixer, "Master"; its parameters "MusicVolume" and
// "SfxVolume" are in decibels and start at 0.
#pragma once

#include <array>
#include <string_view>

namespace rivetta {

enum class MixerGroup { Music, Effects };

class AudioMixer {
 public:
  // At this level and below nothing is heard.
  static constexpr float silence = -80;

  // Null for any other name.
  static AudioMixer* Find(std::string_view name);

  // Ignores a parameter that it does not have.
  void SetFloat(std::string_view parameter, float level);

  float Decibels(MixerGroup group) const { return levels[static_cast<size_t>(group)]; }
  float Gain(MixerGroup group) const;

 private:
  std::array<float, 2> levels{};
};

}  // namespace rivetta
