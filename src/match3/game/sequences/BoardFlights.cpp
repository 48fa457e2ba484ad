/*
 * Moves the board by setting its local transform once a frame from a curve: on the way in from an
 * offset and scale to the place it had on entry, on the way out from that place by an offset. Both
 * routines read the transform before their first step, so the board must already stand at its
 * resting place when they begin.
 */
#include "engine/core/Frame.h"
#include "engine/scene/GameObject.h"
#include "match3/game/sequences/Sequences.h"
#include "match3/model/settings/Match3Settings.h"

namespace rivetta::NXMatch3 {

namespace {

// A flight that takes no time is over at its first step.
float Progress(float time, float duration) { return duration > 0 ? Clamp01(time / duration) : 1; }

}  // namespace

Routine DoStartInAnimation(Handle<GameObject> boardContainer) {
  const auto& settings = Match3Settings::instance().Get<WinScreenBoardInAnimation>("winScreenInAnimation");
  const Vec3 position = boardContainer->localPosition();
  const Vec3 scale = boardContainer->localScale();
  // Time is advanced before it is used and the loop ends only once it has passed the duration, so
  // the last step has progress 1: for 0.5 seconds in steps of 0.2, progress is 0.4, 0.8 and 1.
  for (float time = 0; time <= settings.duration;) {
    time += frame::Seconds();
    const float progress = settings.curve.Evaluate(Progress(time, settings.duration));
    boardContainer->SetLocalPosition(LerpUnclamped(position + settings.offset, position, progress));
    boardContainer->SetLocalScale(LerpUnclamped(settings.scale, scale, progress));
    co_await nextFrame;
  }
}

Routine DoWinScreenBoardOutAnimation(Handle<GameObject> boardContainer) {
  const auto& settings =
      Match3Settings::instance().Get<WinScreenBoardOutAnimation>("winScreenBoardOutAnimation");
  const Vec3 start = boardContainer->localPosition();
  for (float time = 0; time <= settings.duration;) {
    time += frame::Seconds();
    const float progress = settings.outCurve.Evaluate(Progress(time, settings.duration));
    boardContainer->SetLocalPosition(start + settings.offset * progress);
    co_await nextFrame;
  }
}

}  // namespace rivetta::NXMatch3
