/*
 * Fills the booster row for a rank level, shows it for timeToLive seconds and then switches itself
 * off.
 */
#include "match3/view/banners/RankedBoostersStartAnimation.h"

#include "engine/core/Frame.h"
#include "engine/scene/GameObject.h"
#include "meta/pregame/RankedBoostersContainer.h"

namespace rivetta::NXMatch3 {

void RankedBoostersStartAnimation::Show(int rankLevel) {
  boosters->Init(rankLevel);
  gameObject().SetActive(true);
  animation = DoShow();
  animation.Step();
}

Routine RankedBoostersStartAnimation::DoShow() {
  // Only whole frames count: at 0.5 s each, a limit of 1.2 s takes three.
  for (float time = 0; time <= timeToLive;) {
    time += frame::Seconds();
    co_await nextFrame;
  }
  gameObject().SetActive(false);
}

}  // namespace rivetta::NXMatch3
