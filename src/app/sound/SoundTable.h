// The entries of assets/config/Sounds.json. A clip is named there by its path in assets/sounds, without
// ".ogg".
#pragma once

#include <vector>

#include "app/sound/SFXType.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Handle.h"
#include "engine/data/Fields.h"

namespace rivetta {

class AudioSource;

struct ClipVariation {
  AudioClipPtr clip;  // without one, the effect's own
  float pitch = 1;
  float volume = 1;

  RIVETTA_FIELDS(clip, pitch, volume)
};
using VariationParameters = ClipVariation;

struct SoundFxClip {
  SFXType clipType = SFXType::None;
  AudioClipPtr clip;
  std::vector<ClipVariation> variationList;

  // An index out of range gives the nearest variation.
  VariationParameters GetVariation(int index) const;

  RIVETTA_FIELDS(clipType, clip, variationList)
};

struct MusicSource {
  MusicType musicType = MusicType::NoMusic;
  AudioClipPtr clip;
  float volume = 1;
  Handle<AudioSource> source;

  RIVETTA_FIELDS(musicType, clip, volume)
};

// A sound that goes on while a tool is used, and swells or rises as it starts.
struct LoopSoundFxClip : Tracked {
  LoopSoundFxClip() = default;

  LoopSFXType clipType = LoopSFXType::None;
  AudioClipPtr clip;
  bool changeAmplitude = false;
  float amplitudeDuration = 0, fromAmplitude = 0, toAmplitude = 0;
  bool changePitch = false;
  float pitchDuration = 0, fromPitch = 0, toPitch = 0;

  Handle<AudioSource> source;
  float time = 0;  // since it started

  void ApplyRamps() const;

  RIVETTA_FIELDS(clipType, clip, changeAmplitude, amplitudeDuration, fromAmplitude, toAmplitude, changePitch,
                 pitchDuration, fromPitch, toPitch)
};

struct SoundTable {
  MusicType defaultMusic = MusicType::NoMusic;
  std::vector<MusicSource> musics;
  std::vector<SoundFxClip> soundFxList;
  std::vector<LoopSoundFxClip> loopSoundFxList;

  // Empty when the resource is missing or bad.
  static SoundTable Load();

  RIVETTA_FIELDS(defaultMusic, musics, soundFxList, loopSoundFxList)
};

}  // namespace rivetta
