/*
 * Hands out pooled nuts, and measures the template rather than a nut in use, so the size is known
 * before any is taken; without a template it is 0.
 */
#include "car/nuts/CarNutsPool.h"

#include "car/nuts/CarNut.h"

namespace rivetta {

void CarNutsPool::Clear() {
  nutComponents.Clear();
  nutComponents.HideNotUsed();
}

CarNut* CarNutsPool::NextNut() { return nutComponents.Next<CarNut>(); }

float CarNutsPool::nutSize() const {
  const GameObject* original = nutComponents.templateObject;
  const CarNut* nut = original ? original->GetComponent<CarNut>() : nullptr;
  return nut ? nut->nutSize() : 0;
}

}  // namespace rivetta
