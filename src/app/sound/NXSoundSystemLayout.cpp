/*
 * Builds the service's object with a child source for each music and each loop, and a template
 * from which effect sources are copied later. The sound table is moved into the system first, and
 * the new sources are then attached to the entries there.
 */
#include <utility>

#include "app/sound/NXSoundSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"

namespace rivetta {
namespace {

AudioSource& AddIdleSource(GameObject& parent, std::string name) {
  GameObject& object = parent.AddChild(std::move(name));
  // Switched off before the source is added, so that nothing sounds until the object is shown.
  object.SetActive(false);
  return object.AddComponent<AudioSource>();
}

AudioSource& AddMusicSource(GameObject& parent, const MusicSource& music) {
  AudioSource& source = AddIdleSource(parent, EnumName(music.musicType));
  source.clip = music.clip;
  source.volume = music.volume;
  source.group = MixerGroup::Music;
  source.loop = true;
  // Lets `NXSoundSystem::Play(MusicType)` start the music merely by activating its object.
  source.playOnEnable = true;
  return source;
}

}  // namespace

NXSoundSystem& NXSoundSystem::Create(GameObject& parent) {
  GameObject& object = parent.AddChild("NXSoundSystem");
  auto& system = object.AddComponent<NXSoundSystem>();
  SoundTable table = SoundTable::Load();
  system.defaultMusic = table.defaultMusic;
  system.musics = std::move(table.musics);
  system.soundFxList = std::move(table.soundFxList);
  system.loopSoundFxList = std::move(table.loopSoundFxList);

  system.audioClipSourceTemplate =
      object.AddTemplate("Effect", [](GameObject& effect) { effect.AddComponent<AudioSource>(); });
  // Taken by reference, because the handle has to be stored in the system's own entry for later
  // calls to find.
  for (MusicSource& music : system.musics) music.source = AddMusicSource(object, music);
  for (LoopSoundFxClip& loop : system.loopSoundFxList)
    loop.source = AddIdleSource(object, EnumName(loop.clipType));
  return system;
}

}  // namespace rivetta
