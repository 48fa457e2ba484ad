// The letterbox bars of a cinematic sequence. They fade in and out over a second.
#pragma once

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
    bool isActive = false;
    float startAlpha = 0, endAlpha = 0;
    float time = 0, duration = 0;
    bool hideAtEnd = false;
  };

  void Update() override;

  AlphaState state;
};

}  // namespace rivetta
