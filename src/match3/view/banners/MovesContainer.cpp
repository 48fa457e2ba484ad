/*
 * Plays the sweeps as routines that advance as they are stepped. MovesContainer steps its own,
 * while the shuffle banner leaves that to its caller.
 */
#include "match3/view/banners/MovesContainer.h"

#include "app/helpers/NXUtil.h"
#include "engine/animation/Animator.h"

namespace rivetta::NXMatch3 {

Routine SweepingBanner::DoShow() {
  gameObject().SetActive(true);
  Routine sweep = DoPlayState("InAnimation");
  co_await sweep;
}

Routine SweepingBanner::DoHide() {
  Routine sweep = DoPlayState("OutAnimation");
  co_await sweep;
  gameObject().SetActive(false);
}

void SweepingBanner::Reset() { animator->Play("InitialState"); }

Routine SweepingBanner::DoPlayState(std::string state) {
  animator->Play(state);
  // Waits a frame before the first look at the animator, so that Play has had time to take effect.
  do {
    co_await nextFrame;
  } while (animator->currentState() == state && animator->normalizedTime() < 1);
}

void MovesContainer::Show(const std::string& text) {
  NXUtil::ChangeText(label, text);
  // Replaces a sweep that is still under way; the step starts the new one within this call.
  animation = DoShowAndHide();
  animation.Step();
}

Routine MovesContainer::DoShowAndHide() {
  Routine show = DoShow();
  co_await show;
  Routine stay = WaitSeconds(showTime);
  co_await stay;
  Routine hide = DoHide();
  co_await hide;
}

}  // namespace rivetta::NXMatch3
