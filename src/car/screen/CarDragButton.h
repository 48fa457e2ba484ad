// The button of the car's drag widget, which sounds like the piece that it stands for.
#pragma once

#include "app/sound/NXSoundSystem.h"
#include "car/screen/CarConfirmPurchase.h"

namespace rivetta {

class CarDragButton : public DragButton {
 public:
  void Init(CarConfirmPurchase& owner) {
    widget = owner;
    DragButton::Init(owner);
  }

  void OnPointerDown(const PointerEvent& event) override {
    DragButton::OnPointerDown(event);
    NXSoundSystem::PlayRandomVariation(widget->currentSfxType());
  }

 private:
  Handle<CarConfirmPurchase> widget;
};

}  // namespace rivetta
