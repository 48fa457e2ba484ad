/*
 * Fades the bars through one state record that Update advances. Starting a fade or setting the
 * alpha resets the record, so a new command replaces a running fade.
 */
#include "rooms/widgets/WideAspectBars.h"

#include "engine/core/Frame.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/AlphaGroup.h"

namespace rivetta {
namespace {

constexpr float barsFadeSeconds = 1;

}  // namespace

void WideAspectBars::SetAlpha(float alpha) {
  state = {};
  canvasGroup->SetAlpha(alpha);
}

void WideAspectBars::AnimateShow() {
  SetAlpha(0);
  state.startAlpha = canvasGroup->alpha();
  state.endAlpha = 1;
  gameObject().SetActive(true);
  state.isActive = true;
  state.duration = barsFadeSeconds;
}

void WideAspectBars::AnimateHide() {
  // The fade starts from the current alpha, so a show cut off at 0.4 goes from 0.4 to 0, still
  // over the full second.
  state = {};
  state.startAlpha = canvasGroup->alpha();
  state.endAlpha = 0;
  gameObject().SetActive(true);
  state.hideAtEnd = true;
  state.duration = barsFadeSeconds;
  state.isActive = true;
}

void WideAspectBars::Hide() {
  SetAlpha(0);
  gameObject().SetActive(false);
}

void WideAspectBars::Update() {
  if (!state.isActive) return;
  state.time += frame::Seconds();
  canvasGroup->SetAlpha(Lerp(state.startAlpha, state.endAlpha, state.time / state.duration));
  if (state.time < state.duration) return;
  state.isActive = false;
  // Deactivates the object after a fade out, which a fade in must not do.
  if (state.hideAtEnd) Hide();
}

}  // namespace rivetta
