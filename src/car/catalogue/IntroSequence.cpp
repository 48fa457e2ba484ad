/*
 * Shows its object until the duration has passed, waiting at least one frame even when that is
 * zero, and hides it again on request.
 */
#include "car/catalogue/IntroSequence.h"

#include "engine/core/Frame.h"
#include "engine/scene/GameObject.h"

namespace rivetta {

Routine IntroSequence::DoIntro(bool hideAfter) {
  gameObject().SetActive(true);
  for (float time = 0; time <= duration;) {
    time += frame::Seconds();
    co_await nextFrame;
  }
  if (hideAfter) gameObject().SetActive(false);
}

}  // namespace rivetta
