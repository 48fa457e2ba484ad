// A buried picture that rides a conveyor belt. Losing its cover is not enough to collect it: its
// cell has to be hit while nothing there hides it.
#pragma once

#include "match3/model/board/SlotComponent.h"
#include "match3/model/level/LevelDefinition.h"

namespace rivetta::NXMatch3 {

class BurriedElementBehaviour;

class SlotBurriedElement : public SlotComponent {
 public:
  void Init(const BurriedElement& definition) { elementDefinition = definition; }

  SlotDestroyResolution OnDestroySlotComponent(const SlotDestroyParamsPtr& params) override;
  void AddToGoalsAtStart(Match3Goals& goals) override;
  bool IsCompatibleWithPickupGoal(ChipTypeDef goal) const override;

  BurriedElementBehaviour* burriedElementBehaviour() const;
  int sortingOrder() const override { return 2; }
  int blockerLevel() const override { return 1; }
  bool isMovingWithConveyor() const override { return true; }

  BurriedElement elementDefinition;
};

}  // namespace rivetta::NXMatch3
