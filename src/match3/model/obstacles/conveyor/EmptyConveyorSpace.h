// A gap that keeps its cell empty. On a belt it travels like any other piece.
#pragma once

#include "match3/model/obstacles/SlotFiller.h"

namespace rivetta::NXMatch3 {

class EmptyConveyorSpace : public SlotFiller {};

}  // namespace rivetta::NXMatch3
