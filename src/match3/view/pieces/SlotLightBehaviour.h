// A cell's light and its square of the checkerboard. It stays for the whole level.
#pragma once

#include "match3/view/SlotComponentBehavoiour.h"

namespace rivetta {
class SpriteRenderer;
}  // namespace rivetta

namespace rivetta::NXMatch3 {

class LightSlotComponent;
class Slot;

class SlotLightBehaviour final : public SlotComponentBehavoiour {
 public:
  Handle<SpriteRenderer> lightSprite;
  Handle<SpriteRenderer> slotBckSprite;

  // Shows the light that the cell has, giving it one if it has none.
  void Init(Slot* slot, bool isBackPatternEnabled);
  void InitWithSlotComponent(LightSlotComponent* slotComponent);
  // From 0, which hides the light, to 1.
  void SetLight(float intensity);

  // Shows or hides the object of a component, which may be null.
  static void SetActive(Component* component, bool active);
};

}  // namespace rivetta::NXMatch3
