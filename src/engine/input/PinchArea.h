// Plays the wheel to the pointer handlers of its own object as two fingers that spread or close.
// Only an object that understands a pinch should have one: any other would take the fingers for a swipe.
#pragma once

#include <array>

#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"

namespace rivetta {

class PinchArea : public Component, public IWheelHandler {
 public:
  // How much further apart one notch takes the fingers, in screen units.
  float spreadPerNotch = 40;

  void OnWheel(const PointerEvent& event, float notches) override;

 protected:
  void LateUpdate() override;
  void OnDisable() override { LiftFingers(); }

 private:
  void PressFingers(Vec2 center);
  void MoveFingers(float spread);
  void LiftFingers();

  std::array<PointerEvent, 2> fingers;
  bool isPinching = false;
  float spreadToGo = 0;
};

}  // namespace rivetta
