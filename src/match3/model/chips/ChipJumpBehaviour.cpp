/*
 * Plays a looping jump on a chip's view through a coroutine that Update advances by one step per
 * active call. Each round first waits for the wave, if there is any delay, then poses the view
 * along the animation curve. The coroutine takes the view and the step's time from members, so
 * Update refreshes both before it resumes it.
 */
#include "match3/model/chips/ChipJumpBehaviour.h"

#include <algorithm>
#include <cmath>

#include "match3/model/board/Match3Board.h"
#include "match3/view/TransformBehaviour.h"

namespace rivetta::NXMatch3 {

void ChipJumpBehaviour::Update(const Match3Board& board, TransformBehaviour& chipView, float deltaTime) {
  if (!isActive) return;
  view = &chipView;
  deltaTime_ = deltaTime;
  // The routine keeps this board pointer for all its rounds, so the board must outlive it.
  if (!animation) animation = DoAnimateJump(&board);
  animation.Step();
}

Routine ChipJumpBehaviour::DoAnimateJump(const Match3Board* board) {
  if (settings.useStartScale) view->SetShowMatchActionLocalScale(settings.startScale);
  view->SetLocalOffsetPosition(settings.startOffset);

  // Every round waits at least one step, in the wave or in the jump.
  const float duration = std::max(settings.duration, 0.0f);
  while (true) {
    float time = 0;
    if (settings.delay + settings.delayPerX > 0) {
      Routine wait = WaitForWave(board, &time);
      co_await wait;
    }
    while (time <= duration) {
      time += deltaTime_;
      // With no duration the curve is read at 1, which avoids a division by zero.
      ShowPose(settings.animationCurve.Evaluate(duration > 0 ? Clamp01(time / duration) : 1));
      co_await nextFrame;
    }
  }
}

// Ends when the wave has reached the chip's column and its delay is over; `time` is then how far into the
// jump the chip already is.
Routine ChipJumpBehaviour::WaitForWave(const Match3Board* board, float* time) {
  const float period =
      settings.delay + settings.duration + settings.delayPerX * static_cast<float>(board->size.x);
  const float ownStart = view->localPosition().x * settings.delayPerX;
  const auto phase = [=] { return std::fmod(board->currentTime, period); };
  const auto cycle = [=] { return std::floor(board->currentTime / period); };

  for (bool hasArrived = false; !hasArrived;) {
    const float lastPhase = phase();
    const float lastCycle = cycle();
    co_await nextFrame;
    // The start must be crossed during the wait: with ownStart 0.3, phases 0.2 then 0.32 count,
    // while 0.5 then 0.52 in one cycle go on waiting for the next.
    hasArrived = phase() >= ownStart && (cycle() > lastCycle || lastPhase <= ownStart);
  }
  // Summed from step times, since the phase falls back to zero when a cycle ends.
  for (float waited = phase() - ownStart; waited < settings.delay; waited += deltaTime_) co_await nextFrame;
  *time = phase() - ownStart - settings.delay;
}

void ChipJumpBehaviour::ShowPose(float progress) const {
  const Vec3 startScale = settings.useStartScale ? settings.startScale : Vec3{1};
  view->SetLocalOffsetPosition(LerpUnclamped(settings.startOffset, settings.offset, progress));
  view->SetShowMatchActionLocalScale(LerpUnclamped(startScale, settings.scale, progress));
  view->SetLocalRotationOffset(AngleAxis(progress * settings.rotationAngle, axis::forward));
}

}  // namespace rivetta::NXMatch3
