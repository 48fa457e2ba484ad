/*
 * Builds the slider and its button under one object and connects both to an ExplodeSlider. The
 * object starts inactive, and ExplodeSlider::Init shows it once there is a car with parts to move.
 */
#include "app/theme/Theme.h"
#include "car/explode/ExplodeSlider.h"
#include "engine/scene/GameObject.h"

namespace rivetta {

ExplodeSlider& AddExplodeSlider(GameObject& parent) {
  using namespace theme;
  GameObject& object = parent.AddChild("ExplodeSlider");
  object.SetActive(false);
  Bottom({380, 56}, {0, 30}).ApplyTo(object);
  auto& explode = object.AddComponent<ExplodeSlider>();

  Slider& bar = SliderBar(object, "Slider", Fill());
  bar.onDragStart.Connect(explode, &ExplodeSlider::SliderCallback_OnDragStart);
  // The lambda drops the new value, because the callback takes no argument and reads the slider
  // itself.
  bar.onValueChanged.Connect(explode, [&explode](float) { explode.SliderCallback_OnValueChanged(); });
  bar.onDragEnd.Connect(explode, &ExplodeSlider::SliderCallback_OnDragEnd);
  explode.slider = bar;

  Button& button =
      Sounding(TextButton(object, "Unexplode", "Put together", Tint::Green, Top({220, 56}, {0, -64})));
  button.onClick.Connect(explode, &ExplodeSlider::ButtonCallbacks_OnUnexplode);
  explode.unexplodeButton = button.gameObject();
  return explode;
}

}  // namespace rivetta
