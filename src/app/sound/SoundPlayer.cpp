/*
 * Both components pass their current `soundType` on, so it may be changed at any time.
 */
#include "app/sound/SoundPlayer.h"

#include "app/sound/NXSoundSystem.h"

namespace rivetta {

void SoundPlayer::ButtonCallback_OnClick() { NXSoundSystem::Play(soundType); }

void PlaySoundOnShow::OnEnable() { NXSoundSystem::Play(soundType); }

}  // namespace rivetta
