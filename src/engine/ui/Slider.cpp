/*
 * Converts a press or drag along the track into a value, and shows it on the handle and the fill.
 */
#include "engine/ui/Slider.h"

#include <utility>

#include "engine/ui/Image.h"

namespace rivetta {

void Slider::SetValue(float value) {
  // Compares after clamping, so dragging on beyond an end emits nothing more.
  if (Clamp01(value) == value_) return;
  value_ = Clamp01(value);
  ShowValue();
  onValueChanged.Emit(value_);
}

void Slider::OnPointerDown(const PointerEvent& event) {
  if (!IsUsable()) return;
  isHeld = true;
  onDragStart.Emit();
  OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  // Set by a usable press, so a drag that began on a disabled slider does nothing.
  if (!isHeld) return;
  GameObject& area = track ? *track : gameObject();
  const Rect span = area.rect().localRect();
  SetValue(InverseLerp(span.x, span.max().x, area.InverseTransformPoint(event.worldPosition).x));
}

void Slider::OnPointerUp(const PointerEvent&) {
  // Clears the flag before emitting, and stays silent if no press was taken.
  if (std::exchange(isHeld, false)) onDragEnd.Emit();
}

void Slider::ShowValue() {
  if (handle) handle->rect().SetAnchor({value_, 0.5f});
  if (fill) fill->SetFillAmount(value_);
}

}  // namespace rivetta
