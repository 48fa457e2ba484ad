// The letterbox bars of a cinematic sequence. They fade in and out over a second.
#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace rivetta {

class AlphaGroup;

class WideAspectBars : public Component {
 public:
  Handle<AlphaGroup> canvasGroup;

  // Also ends a fade.
  void SetAlpha(float alpha);
  void AnimateShow();
  void AnimateHide();
  void Hide();

 private:
  struct AlphaState {
    float startAlpha, endAlpha;
    float time = 0;
  };

  void Update() override;
  void FadeTo(float alpha);

  std::optional<AlphaState> state;
};

}  // namespace rivetta
