/*
 * Advances one clip by frame time, poses the object through the rig, then emits the events passed.
 * `Play` shows the first pose at once, and `Animate` carries on until a clip that does not loop
 * has ended and any fade is complete.
 */
#include "engine/animation/ClipPlayer.h"

#include <cmath>
#include <utility>

#include "engine/core/Frame.h"

namespace rivetta {

ClipPlayer::ClipPlayer(AnimationClip clip) : clip(std::make_shared<const AnimationClip>(std::move(clip))) {}

void ClipPlayer::Play(float fadeSeconds) {
  if (!clip) return;
  rig.BeginBlend();
  time_ = 0;
  fade = fadeSeconds > 0 ? 0 : 1;
  fadeSeconds_ = fadeSeconds;
  isRunning = true;
  Pose();
}

bool ClipPlayer::isPlaying() const { return isRunning && clip && (clip->loops || time_ < clip->length); }

void ClipPlayer::OnEnable() {
  if (playsOnEnable) Play();
}

void ClipPlayer::Animate() {
  if (!isRunning || !clip) return;
  // The test for 0 gives a clip of no length one frame, so that its events at 0 are still emitted.
  const bool isMoving = isPlaying() || isFading() || time_ == 0;
  const float previous = std::exchange(time_, time_ + frame::Seconds() * speed);
  if (!isMoving) return;

  if (isFading()) fade = Clamp01(fade + frame::Seconds() / fadeSeconds_);
  Pose();
  EmitEvents(previous, time_);
}

void ClipPlayer::Pose() {
  // Holds the clip, since posing can activate components that replace `clip`.
  const ClipPtr playing = clip;
  rig.Apply(gameObject(), *playing, playing->Wrap(time_), fade);
  onPosed.Emit();
}

void ClipPlayer::EmitEvents(float from, float to) {
  const ClipPtr playing = clip;
  for (const AnimationClip::Event& event : playing->events) {
    float due = event.time;
    if (playing->loops && playing->length > 0 && from > 0) {
      // Finds the first repeat strictly after `from`: for length 1, an event at 0.2 and `from`
      // 2.9, floor(2.7 + 1) is 3, so it is due at 3.2.
      due += std::floor((from - due) / playing->length + 1) * playing->length;
    }
    if ((due > from || from == 0) && due <= to) onEvent.Emit(event.name);
  }
}

}  // namespace rivetta
