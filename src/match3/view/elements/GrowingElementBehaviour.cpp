/*
 * Passes each request on to one pot or to all of them, and picks the pot by a clamped index.
 */
#include "match3/view/elements/GrowingElementBehaviour.h"

#include "engine/scene/GameObject.h"
#include "match3/view/elements/GrowingElementPot.h"

namespace rivetta::NXMatch3 {

void GrowingElementBehaviour::Init() {
  SetLevel(0);
  gameObject().SetActive(true);
}

void GrowingElementBehaviour::SetLevel(int level) {
  // With three pots, level 2 shows pots 0 and 1 and hides pot 2.
  for (int i = 0; i < std::ssize(growingElements); ++i) GetElementPot(i).SetActve(i < level);
}

void GrowingElementBehaviour::StopAllAnimations() {
  for (const auto& pot : growingElements) pot->StopAnimation();
}

// This animates the scale but does not show the flower, so SetLevel has to have made it visible.
void GrowingElementBehaviour::StartAnimationFor(int elementIndex) { GetElementPot(elementIndex).AnimateIn(); }

GrowingElementPot& GrowingElementBehaviour::GetElementPot(int elementIndex) const {
  return *growingElements.at(Clamp(elementIndex, 0, static_cast<int>(growingElements.size()) - 1));
}

Vec3 GrowingElementBehaviour::WorldPositionForElement(int elementIndex) const {
  return GetElementPot(elementIndex).WorldPositionForFlower();
}

}  // namespace rivetta::NXMatch3
