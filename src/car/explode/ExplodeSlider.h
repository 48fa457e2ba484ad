// The slider that pulls the car apart. When let go it springs to a whole group; its button puts the car back
// together.
#pragma once

#include "engine/core/Curve.h"
#include "engine/data/Fields.h"
#include "engine/scene/Component.h"

namespace rivetta {

class Workbench;
class ExplodeAnimation;
class Slider;

class ExplodeSlider : public Component {
 public:
  // The curves must end at 1.
  struct ExplosionSettings {
    float minValueWhenSwitch = 0.1f;  // the share of a group that a drag must cover to move on
    float distanceFromCenter = 3;
    float durationToReturn = 0.5f;
    Curve unexplodeTimeCurve;
    Curve sliderCurve;
    RIVETTA_FIELDS(minValueWhenSwitch, distanceFromCenter, durationToReturn, unexplodeTimeCurve, sliderCurve)
  };

  Handle<Slider> slider;
  Handle<GameObject> unexplodeButton;

  static const ExplosionSettings& settings();

  // Lays the car out for the present value, and shows the slider if anything can move.
  void Init(Workbench& owner);
  void Reset();
  void StopSlider() { sliderAnim = {}; }

  float value() const;
  bool isExploded() const { return value() > 0; }
  Routine Unexplode();
  void UpdateButtonActive(float forValue);

  void SliderCallback_OnDragStart() { sliderValueOnDragStart = value(); }
  void SliderCallback_OnValueChanged();
  void SliderCallback_OnDragEnd() { sliderAnim = SpringOnSlider(value() - sliderValueOnDragStart); }
  void ButtonCallbacks_OnUnexplode() { sliderAnim = Unexplode(); }

 private:
  void Update() override { sliderAnim.StepOrClear(); }

  // Null without a loaded car.
  ExplodeAnimation* animation() const;
  Routine SpringOnSlider(float change);

  Handle<Workbench> screen;
  Routine sliderAnim;
  float sliderValueOnDragStart = 0;
};

// Along the bottom of `parent`, and hidden.
ExplodeSlider& AddExplodeSlider(GameObject& parent);

}  // namespace rivetta
