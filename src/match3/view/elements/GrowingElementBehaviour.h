// A row of pots whose flowers appear one by one. It needs at least one pot; an index outside the row
// means the nearest pot.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "match3/view/SlotComponentBehavoiour.h"

namespace rivetta::NXMatch3 {

class GrowingElementPot;

class GrowingElementBehaviour final : public SlotComponentBehavoiour {
 public:
  std::vector<Handle<GrowingElementPot>> growingElements;

  void Init();
  // Shows the first `level` flowers.
  void SetLevel(int level);
  void StopAllAnimations();
  void StartAnimationFor(int elementIndex);
  GrowingElementPot& GetElementPot(int elementIndex) const;
  Vec3 WorldPositionForElement(int elementIndex) const;
};

}  // namespace rivetta::NXMatch3
