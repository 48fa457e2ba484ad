/*
 * Play makes a voice, LateUpdate passes it the frame's time and current settings, and its end
 * drops it, which is what isPlaying reports.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/core/Frame.h"

namespace rivetta {

void AudioSource::Play() {
  Stop();
  if (!clip || !isLive()) return;
  voice = Audio::current().device().NewVoice(clip);
  // A step of no length starts the sound now, not at the next LateUpdate.
  Advance(0);
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::LateUpdate() {
  if (voice) Advance(frame::UnscaledSeconds());
}

void AudioSource::Advance(float seconds) {
  voice->Advance(seconds,
                 {.gain = volume * Audio::current().mixer.Gain(group), .pitch = pitch, .loop = loop});
  if (voice->hasEnded()) Stop();
}

}  // namespace rivetta
