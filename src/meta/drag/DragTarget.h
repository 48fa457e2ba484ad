// Where the purchase panel's card has to be dropped. The card is its descendant, so every drop of it comes
// here.
#pragma once

#include <memory>

#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "meta/drag/ConfirmPurchasePanel.h"
#include "meta/drag/DragButton.h"

namespace rivetta {

class DragTarget : public Component, public IDropHandler {
 public:
  Handle<Image> image;

  void Init(ConfirmPurchasePanel& owner, std::shared_ptr<const Sprite> sprite) {
    panel = owner;
    image->SetSprite(std::move(sprite));
  }

  void OnDrop(const PointerEvent& event) override {
    if (panel->IsTargetIn(PointerOnInterface(uiCamera_, event))) panel->OnPurchaseConfirmed();
  }

 private:
  Handle<Camera> uiCamera_;
  Handle<ConfirmPurchasePanel> panel;
};

}  // namespace rivetta
