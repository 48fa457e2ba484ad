// Plays one clip at a time on its object and those below it, in frame time and only while it is live.
#pragma once

#include <string_view>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Rig.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace rivetta {

class ClipPlayer : public Component {
 public:
  ClipPlayer() = default;
  explicit ClipPlayer(AnimationClip clip);

  ClipPtr clip;
  bool playsOnEnable = true;
  float speed = 1;
  Signal<std::string_view> onEvent;  // as the play passes each of the clip's events
  Signal<> onPosed;                  // after each frame's pose, to adjust it

  // From the start, posed at once; with `fadeSeconds` it blends in from the present pose.
  void Play(float fadeSeconds = 0);
  void Stop() { isRunning = false; }

  // False once a clip that does not loop has reached its end.
  bool isPlaying() const;
  bool isFading() const { return fade < 1; }

  // Both go on growing beyond the end of the clip.
  float time() const { return time_; }
  float normalizedTime() const { return clip && clip->length > 0 ? time_ / clip->length : 1; }

 protected:
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void Animate() override;

 private:
  void Pose();
  void EmitEvents(float from, float to);

  Rig rig;
  float time_ = 0;
  float fade = 1;
  float fadeSeconds_ = 0;
  bool isRunning = false;
};

}  // namespace rivetta
