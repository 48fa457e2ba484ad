/*
 * Keeps an endless routine that shows the objects, waits, hides them and waits again. Enabling
 * replaces it, so the cycle starts from the beginning.
 */
#include "app/components/TurnOnOff.h"

#include "app/helpers/NXUtil.h"
#include "engine/core/Frame.h"

namespace rivetta {

void TurnOnOff::OnEnable() {
  action = DoBlink();
  // The first step is taken here, so the objects needn't wait for the next `Update` to be shown.
  action.Step();
}

Routine TurnOnOff::DoBlink() {
  while (true) {
    NXUtil::Show(transformsToControl);
    for (float time = 0; time <= durationOn; time += frame::Seconds()) co_await nextFrame;
    NXUtil::Hide(transformsToControl);
    for (float time = 0; time <= durationOff; time += frame::Seconds()) co_await nextFrame;
  }
}

}  // namespace rivetta
