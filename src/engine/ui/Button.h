// Reports clicks, and knows whether it is held down. How it looks is up to whoever reads that.
#pragma once

#include "engine/core/Signal.h"
#include "engine/input/PointerEvent.h"
#include "engine/ui/Control.h"

namespace rivetta {

class Button : public Control,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
 public:
  Signal<> onClick;

  bool isPressed() const { return isPressed_; }

  void OnPointerDown(const PointerEvent&) override { isPressed_ = IsUsable(); }
  void OnPointerUp(const PointerEvent&) override { isPressed_ = false; }
  void OnPointerClick(const PointerEvent&) override {
    if (IsUsable()) onClick.Emit();
  }

 protected:
  void OnDisable() override { isPressed_ = false; }

 private:
  bool isPressed_ = false;
};

}  // namespace rivetta
