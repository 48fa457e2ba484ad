#include "rooms/widgets/WideAspectBars.h"

#include "engine/core/Frame.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/AlphaGroup.h"

namespace rivetta {
namespace {

constexpr float barsFadeSeconds = 1;

}  // namespace

void WideAspectBars::SetAlpha(float alpha) {
  state.reset();
  canvasGroup->SetAlpha(alpha);
}

void WideAspectBars::AnimateShow() {
  SetAlpha(0);
  FadeTo(1);
}

void WideAspectBars::AnimateHide() { FadeTo(0); }

void WideAspectBars::Hide() {
  SetAlpha(0);
  gameObject().SetActive(false);
}

void WideAspectBars::FadeTo(float alpha) {
  state = AlphaState{canvasGroup->alpha(), alpha};
  gameObject().SetActive(true);
}

void WideAspectBars::Update() {
  if (!state) return;
  state->time += frame::Seconds();
  canvasGroup->SetAlpha(Lerp(state->startAlpha, state->endAlpha, state->time / barsFadeSeconds));
  if (state->time < barsFadeSeconds) return;
  if (state->endAlpha == 0) Hide();
  state.reset();
}

}  // namespace rivetta
