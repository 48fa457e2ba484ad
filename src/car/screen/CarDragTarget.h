// Where the button of the car's drag widget has to go. The button is its descendant, so every drop of it
// comes here, however far beyond it lands.
#pragma once

#include "car/screen/CarConfirmPurchase.h"

namespace rivetta {

class CarDragTarget : public Component, public IDropHandler {
 public:
  void Init(CarConfirmPurchase& owner) { panel = owner; }

  void OnDrop(const PointerEvent& event) override {
    if (panel->IsTargetIn(event.worldPosition)) panel->OnPurchaseConfirmed();
  }

 private:
  Handle<CarConfirmPurchase> panel;
};

}  // namespace rivetta
