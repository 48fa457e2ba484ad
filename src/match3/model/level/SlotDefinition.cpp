/*
 * Works out from a cell's stored settings whether its colour is still open and whether its chip
 * may match or move.
 */
#include "match3/model/level/SlotDefinition.h"

#include "match3/model/level/LevelDefinition.h"

namespace rivetta::NXMatch3 {

bool SlotDefinition::needsToBeGenerated() const {
  const bool isColorOpen = itemColor == ItemColor::Unknown || itemColor == ItemColor::RandomColor;
  return chipType == ChipType::RandomChip || (IsColorChip(chipType) && isColorOpen);
}

bool SlotDefinition::IsMonsterInSlot(const LevelDefinition& level) const {
  return level.monsterElements.HasElementsUnderPosition(position);
}

bool SlotDefinition::isFormingMatchesSuspended(const LevelDefinition& level) const {
  const bool holdsColorChip = IsColorChip(chipType) || chipType == ChipType::RandomChip;
  return !holdsColorChip || hasBox() || hasBubbles || hasSnowCover() || IsMonsterInSlot(level);
}

// Chain, net and ice hold a chip in place but let it match, so isFormingMatchesSuspended() leaves
// them out. A chip without a colour is the reverse: it cannot match, yet may move.
bool SlotDefinition::isMoveSuspended(const LevelDefinition& level) const {
  return hasBox() || hasChain() || hasNet() || hasIce() || hasBubbles || hasSnowCover() ||
         IsMonsterInSlot(level);
}

}  // namespace rivetta::NXMatch3
