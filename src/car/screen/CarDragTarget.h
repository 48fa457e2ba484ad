// Where the button of the car's drag widget has to go. The button is its descendant, so every drop of it
// comes here, however far beyond it lands.
#pragma once

#include "app/navigation/NavigationManager.h"
#include "car/screen/CarConfirmPurchase.h"
#include "engine/render/Camera.h"

namespace rivetta {

class Image;

class CarDragTarget : public Component, public IDropHandler {
 public:
  Handle<Image> image;

  void Init(CarConfirmPurchase& owner) { panel = owner; }

  void OnDrop(const PointerEvent& event) override {
    if (!uiCamera_) uiCamera_ = NavigationManager::instance()->GetCamera();
    const Vec3 point =
        uiCamera_ ? Vec3(Vec2(uiCamera_->ScreenToWorldPoint({event.position, 0})), 0) : event.worldPosition;
    if (panel->IsTargetIn(point)) panel->OnPurchaseConfirmed();
  }

 private:
  Handle<Camera> uiCamera_;
  Handle<CarConfirmPurchase> panel;
};

}  // namespace rivetta
