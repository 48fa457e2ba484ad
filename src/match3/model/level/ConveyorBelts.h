// The belts of a level, worked out from the directions of its cells. They hold copies of the cells,
// so they stay good when the level changes or goes. A chain that feeds into a loop is logged and
// left out.
#pragma once

#include <vector>

#include "match3/model/level/SlotDefinition.h"

namespace rivetta::NXMatch3 {

// One straight run; never empty.
struct ConveyorBeltLinearSegment {
  std::vector<SlotDefinition> slotList;  // in belt order

  const SlotDefinition& enterSlot() const { return slotList.front(); }
  const SlotDefinition& exitSlot() const { return slotList.back(); }
  IntVector2 direction() const { return enterSlot().conveyorDirection; }
  IntVector2 exitPosition() const { return exitSlot().position + exitSlot().conveyorDirection; }
  bool IsContaining(IntVector2 position) const;
};

struct ConveyorBelt {
  std::vector<ConveyorBeltLinearSegment> segmentList;  // in belt order; never empty
  bool isLoop = false;

  const ConveyorBeltLinearSegment& firstSegment() const { return segmentList.front(); }
  const ConveyorBeltLinearSegment& lastSegment() const { return segmentList.back(); }
  IntVector2 firstPosition() const { return firstSegment().enterSlot().position; }
  IntVector2 lastPosition() const { return lastSegment().exitSlot().position; }
  bool IsContaining(IntVector2 position) const;
};

struct ConveyorBelts {
  std::vector<ConveyorBelt> conveyorBeltList;

  bool IsPartOfConveyor(IntVector2 position) const;
};

}  // namespace rivetta::NXMatch3
