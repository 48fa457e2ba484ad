// Plays every sound of the game: effects, music, and the looping sounds of tools. An effect starts at most
// once a frame, so a cascade does not stack it. Without the service, or without a clip, every call does
// nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "app/sound/SFXType.h"
#include "app/sound/SoundTable.h"
#include "engine/scene/Component.h"

namespace rivetta {

class NXSoundSystem : public Component {
 public:
  struct PlayParameters {
    SFXType soundType = SFXType::ButtonPress;
    int variationIndex = 0;
    int64_t frameNumber = 0;  // 0 for the current frame
  };

  struct AudioSourceData {
    Handle<AudioSource> audioSource;
    SFXType playedSound = SFXType::None;
    int64_t frameIndexWhenStart = 0;
  };

  struct TimedCounter {
    float leftTime = 0;
    int count = 0;
  };

  bool isDebug = false;
  TimedCounter matchesCounter;
  MusicType defaultMusic = MusicType::NoMusic;
  Handle<GameObject> audioClipSourceTemplate;
  std::vector<MusicSource> musics;
  std::vector<SoundFxClip> soundFxList;
  std::vector<LoopSoundFxClip> loopSoundFxList;
  // As many as have ever played at once.
  std::vector<AudioSourceData> audioClipsSources;

  // Builds the service from the resource "Sounds". Register its object with the screen stack, not as a
  // screen.
  static NXSoundSystem& Create(GameObject& parent);
  static NXSoundSystem* instance();

  static void Play(SFXType type) { Play(PlayParameters{type}); }
  static void Play(const PlayParameters& parameters);
  static void PlayRandomVariation(SFXType type);
  static void Play(const AudioClipPtr& clip);
  static void Play(MusicType type);
  // Counts the matches that follow one another within a second.
  static void ReportMatch();

  // A tool gets its loop once, then calls `Update` in every frame to run the ramps. Null is ignored.
  static void ResumePlay(LoopSoundFxClip* loop);
  static void Update(LoopSoundFxClip* loop);
  static void Stop(LoopSoundFxClip* loop);

  const SoundFxClip* GetClip(SFXType type) const;
  LoopSoundFxClip* GetLoop(LoopSFXType type);
  void PlayFx(const PlayParameters& parameters);

 private:
  void Start() override;
  void Update() override;

  int64_t LastStartFrame(SFXType type) const;
  AudioSourceData& FreeSource();
  void PlayOnFreeSource(SFXType type, const VariationParameters& sound, int64_t frameNumber);
};

}  // namespace rivetta
