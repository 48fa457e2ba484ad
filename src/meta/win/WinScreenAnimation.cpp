/*
 * Plays an animator state and follows it with a routine that Update steps. The routine compares
 * the animator's state and progress each time it resumes, calls the two actions, and then hides
 * the component.
 */
#include "meta/win/WinScreenAnimation.h"

#include <utility>

#include "app/helpers/NXUtil.h"
#include "engine/animation/Animator.h"

namespace rivetta {

void WinScreenAnimation::ShowAnimation(Action onMiddle, Action onEnd) {
  NXUtil::Show(this);
  NXUtil::Show(animationTransform);
  // Started before the routine, whose loop ends as soon as the current state is not this one.
  animationAnimator->Play(stateNameToPlay);
  animationEnumerator = DoAnimation(std::move(onMiddle), std::move(onEnd));
}

Routine WinScreenAnimation::DoAnimation(Action onMiddle, Action onEnd) {
  while (animationAnimator->currentState() == stateNameToPlay && animationAnimator->normalizedTime() < 1) {
    // The exchange empties onMiddle, so the later frames past the middle do not call it again.
    if (animationAnimator->normalizedTime() >= normalizedTimeOfMiddle) Call(std::exchange(onMiddle, {}));
    co_await nextFrame;
  }
  // Still set only when the loop ended before it saw the middle, for instance when one long frame
  // jumps from 0.4 past 1.
  Call(onMiddle);
  Call(onEnd);
  NXUtil::Hide(animationTransform);
  NXUtil::Hide(this);
}

}  // namespace rivetta
