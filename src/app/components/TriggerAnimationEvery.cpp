/*
 * Steps an endless routine once a frame: a random pause, the animation, then a fixed wait.
 * Enabling again starts it over with a new pause.
 */
#include "app/components/TriggerAnimationEvery.h"

#include "engine/animation/Animator.h"
#include "engine/core/Frame.h"
#include "engine/core/Random.h"

namespace rivetta {

Routine TriggerAnimationEvery::DoRepeat() {
  while (true) {
    const float pause = random::Range(fromTime, toTime);
    // Because of the `<=`, even a pause of zero gives up one frame.
    for (float time = 0; time <= pause; time += frame::Seconds()) co_await nextFrame;
    if (animator) animator->Play(stateToPlay);
    for (float time = 0; time <= animationWait; time += frame::Seconds()) co_await nextFrame;
  }
}

}  // namespace rivetta
