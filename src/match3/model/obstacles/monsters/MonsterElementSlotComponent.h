// Keeps one cell shut while a monster sits on it. Hits do nothing: a monster only leaves when fed.
#pragma once

#include "match3/model/obstacles/SlotFiller.h"

namespace rivetta::NXMatch3 {

class MonsterElementSlotComponent : public SlotFiller {
 public:
  int sortingOrder() const override { return 1000; }
};

}  // namespace rivetta::NXMatch3
