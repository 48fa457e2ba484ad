// Fades and scales one item along two curves, after a delay. It stands still while its object is hidden.
#pragma once

#include "engine/core/Curve.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace rivetta {

class AlphaGroup;

class CurrencyItemAnimation : public Component {
 public:
  // The axes that the scale curve drives.
  struct Scaler {
    bool scaleX = true;
    bool scaleY = true;
    bool scaleZ = true;

    void LocalScale(GameObject& object, float scale) const;
  };

  // Both run from 0 to 1. Either target may be left out.
  Curve scaleCurve;
  Curve alphaCurve;
  Handle<AlphaGroup> canvasGroup;
  Handle<GameObject> targetTransform;
  float duration = 0;
  Scaler scaler;

  // Takes the starting pose.
  void Init() const { Pose(0); }
  void Play(float delay, Action onEnd = {}) { animateInEnum = DoPlay(delay, std::move(onEnd)); }
  // Leaves the pose as it is, and never calls back.
  void Stop() { animateInEnum = {}; }
  // For an owner that steps it.
  Routine DoPlay(float delay, Action onEnd = {});

 private:
  void Update() override { animateInEnum.Step(); }
  void Pose(float progress) const;

  Routine animateInEnum;
};

}  // namespace rivetta
