// The plate under whatever stands on a belt cell. It only travels along.
#pragma once

#include "match3/model/board/SlotComponent.h"

namespace rivetta::NXMatch3 {

class ConveyorBeltPlate : public SlotComponent {
 public:
  bool isMovingWithConveyor() const override { return true; }
};

}  // namespace rivetta::NXMatch3
