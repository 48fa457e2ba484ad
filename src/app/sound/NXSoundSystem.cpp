/*
 * Static calls find the service through `instance()` and do nothing without one. An effect goes
 * through `PlayFx`, which picks its variation and drops a repeat within the frame, then through
 * `PlayOnFreeSource`, which reuses an idle source or copies the template. Music is chosen by
 * switching the objects of its sources on and off. A loop has a source of its own, and its `time`
 * carries the ramps from one call to the next.
 */
#include "app/sound/NXSoundSystem.h"

#include <algorithm>

#include "app/config/ConfigBase.h"
#include "app/helpers/NXUtil.h"
#include "app/navigation/NavigationManager.h"
#include "app/singletons/PerRun.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Frame.h"
#include "services/storage/NXPlayerSettings.h"

namespace rivetta {
namespace {

PerRun<Handle<NXSoundSystem>> cached;

// Gives the first entry of the type, or null. The pointer leads into the list itself, so it lasts
// only while the list is not resized.
auto* FindByType(auto& entries, auto type) {
  const auto found =
      std::ranges::find_if(entries, [type](const auto& entry) { return entry.clipType == type; });
  return found == entries.end() ? nullptr : &*found;
}

}  // namespace

// A cached service that is gone or inactive in the hierarchy is looked up again. The result may
// still be null.
NXSoundSystem* NXSoundSystem::instance() {
  if (!*cached || !(*cached)->gameObject().activeInHierarchy())
    *cached = NavigationManager::Find<NXSoundSystem>();
  return *cached;
}

void NXSoundSystem::Play(const PlayParameters& parameters) {
  if (NXSoundSystem* system = instance()) system->PlayFx(parameters);
}

void NXSoundSystem::PlayRandomVariation(SFXType type) {
  const SoundFxClip* effect = instance() ? instance()->GetClip(type) : nullptr;
  if (!effect) return;
  const int count = static_cast<int>(effect->variationList.size());
  // With no variations the index is 0, for which `GetVariation` gives the effect's own clip.
  Play({.soundType = type, .variationIndex = count > 0 ? random::Range(0, count) : 0});
}

void NXSoundSystem::Play(const AudioClipPtr& clip) {
  // This goes past the once-a-frame check of `PlayFx`, so two calls in one frame both start the
  // clip.
  if (clip && instance()) instance()->PlayOnFreeSource(SFXType::AudioClip, {.clip = clip}, frame::Count());
}

void NXSoundSystem::Play(MusicType type) {
  if (!instance()) return;
  // Music sources play on being enabled, so switching them is enough. A type without an entry
  // leaves them all inactive.
  for (const MusicSource& music : instance()->musics)
    NXUtil::SetActive(music.source, music.musicType == type);
}

void NXSoundSystem::ReportMatch() {
  if (NXSoundSystem* system = instance()) {
    // Each match renews the full second: matches at 0, 0.8 and 1.5 seconds count 3, and the count
    // falls to zero at about 2.5.
    system->matchesCounter = {.leftTime = 1, .count = system->matchesCounter.count + 1};
  }
}

void NXSoundSystem::ResumePlay(LoopSoundFxClip* loop) {
  if (!loop || !loop->source) return;
  AudioSource& source = *loop->source;
  source.clip = loop->clip;
  source.loop = true;
  // The ramps are applied before the source is shown, so that it starts at the right volume and
  // pitch. `time` is kept, so resuming a running loop does not restart its ramps.
  loop->ApplyRamps();
  NXUtil::Show(source);
  if (!source.isPlaying()) source.Play();
}

void NXSoundSystem::Update(LoopSoundFxClip* loop) {
  if (!loop || !loop->source) return;
  if (loop->source->isPlaying()) {
    loop->time += frame::Seconds();
    loop->ApplyRamps();
  } else {
    // A loop that has fallen silent begins its ramps anew when it next plays.
    loop->time = 0;
  }
}

void NXSoundSystem::Stop(LoopSoundFxClip* loop) {
  if (!loop) return;
  loop->time = 0;
  if (!loop->source) return;
  loop->source->Stop();
  NXUtil::Hide(loop->source);
}

const SoundFxClip* NXSoundSystem::GetClip(SFXType type) const { return FindByType(soundFxList, type); }

LoopSoundFxClip* NXSoundSystem::GetLoop(LoopSFXType type) { return FindByType(loopSoundFxList, type); }

void NXSoundSystem::PlayFx(const PlayParameters& parameters) {
  const SoundFxClip* effect = GetClip(parameters.soundType);
  if (!effect) return;
  const VariationParameters sound = effect->GetVariation(parameters.variationIndex);
  if (!sound.clip || sound.volume <= 0) return;
  const int64_t frameNumber = parameters.frameNumber != 0 ? parameters.frameNumber : frame::Count();
  // Compares for equality: after a start in frame 120, another request for 120 is dropped and one
  // for 121 plays over it. Without a playing source the last frame is -1.
  if (LastStartFrame(parameters.soundType) != frameNumber)
    PlayOnFreeSource(parameters.soundType, sound, frameNumber);
}

void NXSoundSystem::Start() {
  ConfigBase::instance().SetAudioMixerValues(NXPlayerSettings::instance());
  Play(defaultMusic);
}

void NXSoundSystem::Update() {
  matchesCounter.leftTime -= frame::Seconds();
  if (matchesCounter.leftTime <= 0) matchesCounter = {};
}

int64_t NXSoundSystem::LastStartFrame(SFXType type) const {
  int64_t last = -1;
  for (const AudioSourceData& data : audioClipsSources) {
    if (data.playedSound == type && data.audioSource->isPlaying())
      last = std::max(last, data.frameIndexWhenStart);
  }
  return last;
}

// The list grows only when every source is busy. Growth can move the entries, so the reference
// must not be kept past the next call.
NXSoundSystem::AudioSourceData& NXSoundSystem::FreeSource() {
  for (AudioSourceData& data : audioClipsSources) {
    if (!data.audioSource->isPlaying()) return data;
  }
  const GameObject& copy = audioClipSourceTemplate->Instantiate(&gameObject());
  return audioClipsSources.emplace_back(AudioSourceData{copy.GetComponent<AudioSource>()});
}

void NXSoundSystem::PlayOnFreeSource(SFXType type, const VariationParameters& sound, int64_t frameNumber) {
  AudioSourceData& data = FreeSource();
  data.playedSound = type;
  data.frameIndexWhenStart = frameNumber;
  AudioSource& source = *data.audioSource;
  // A reused source still holds the settings of its last sound, so all of them are written again.
  source.clip = sound.clip;
  source.pitch = sound.pitch;
  source.volume = sound.volume;
  source.loop = false;
  source.Play();
}

}  // namespace rivetta
