/*
 * Plays the win banner as one routine that Show starts and Update steps: a director clip, a single
 * state, or an in state, a pause and an out state. With the times set in BannersLayout the last
 * takes about 0.8 + 0.7 + 0.25 = 1.75 seconds.
 */
#include "match3/view/banners/WellDoneContainer.h"

#include <utility>

#include "app/sound/NXSoundSystem.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"

namespace rivetta::NXMatch3 {

void WellDoneContainer::Show(Action whenComplete) {
  initArguments = {std::move(whenComplete)};
  gameObject().SetActive(true);
  runningAnimation = DoShow();
  runningAnimation.StepOrClear();
  NXSoundSystem::Play(SFXType::YouWinAnimation);
}

// Dropping the routine is what keeps the callback from running when Hide is called from outside.
void WellDoneContainer::Hide() {
  gameObject().SetActive(false);
  runningAnimation = {};
}

Routine WellDoneContainer::DoShow() {
  if (animationType == AnimationType::Director) {
    director->Play();
    while (director->isPlaying()) co_await nextFrame;
  } else {
    Routine in = DoPlayState(inStateName);
    co_await in;
  }
  // The other two types have no pause and no out state.
  if (animationType == AnimationType::InAndOout) {
    Routine stay = WaitSeconds(centerDuration);
    co_await stay;
    Routine out = DoPlayState(outStateName);
    co_await out;
  }
  Hide();
  initArguments.CallOnComplete();
}

Routine WellDoneContainer::DoPlayState(std::string state) {
  animator->Play(state);
  while (!animator->HasFinished(state)) co_await nextFrame;
}

}  // namespace rivetta::NXMatch3
