// A value from 0 to 1, set by pressing or dragging along `track`, from left to right.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Signal.h"
#include "engine/input/PointerEvent.h"
#include "engine/ui/Control.h"

namespace rivetta {

class Image;

class Slider : public Control, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
 public:
  // The rectangle that the handle travels; the slider's own when unset.
  Handle<GameObject> track;
  // A child of the track. It and the fill are optional.
  Handle<GameObject> handle;
  Handle<Image> fill;

  // Also for a change made by `SetValue`.
  Signal<float> onValueChanged;
  // At the press, before the value jumps there, and at the release.
  Signal<> onDragStart;
  Signal<> onDragEnd;

  float value() const { return value_; }
  void SetValue(float value);

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 protected:
  void OnEnable() override { ShowValue(); }

 private:
  void ShowValue();

  float value_ = 0;
  bool isHeld = false;
};

}  // namespace rivetta
