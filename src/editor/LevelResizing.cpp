/*
 * Resizes a level by rebuilding it: the old cells are taken out, a grid of the new size is made,
 * and the old cells are put back shifted.
 */
#include "editor/LevelResizing.h"

#include <algorithm>
#include <utility>

#include "match3/model/level/LevelFile.h"

namespace rivetta::NXMatch3 {

void CopyWithOffset(const std::vector<SlotDefinition>& copyFrom, LevelDefinition& level, IntVector2 offset) {
  for (SlotDefinition slot : copyFrom) {
    slot.position += offset;
    if (level.GetSlot(slot.position)) level.SetSlot(slot.position, slot);
  }
  for (GeneratorSetup& setup : level.generatorSetups) setup.position += offset;
  for (TutorialMatch& match : level.tutorialMatches) match.OffsetAllSlots(offset);
  level.burriedElements.MoveByOffset(offset);
  level.monsterElements.MoveByOffset(offset);
}

bool ResizeLevel(LevelDefinition& level, IntVector2 sizeAdd, IntVector2 offset) {
  const int width = level.size.width + sizeAdd.x, height = level.size.height + sizeAdd.y;
  if (std::min(width, height) < 1 || std::max(width, height) > maxLevelSide) return false;

  // The list has to be empty and the size set before EnsureSizeAndInit, so that it makes the whole
  // grid anew. With sizeAdd and offset both {1, 0}, 5 columns become 6 and column 0 moves to 1;
  // with both {-1, 0}, it lands at -1 and is dropped.
  const std::vector<SlotDefinition> copyFrom = std::exchange(level.slots, {});
  level.size = {width, height};
  level.EnsureSizeAndInit();
  CopyWithOffset(copyFrom, level, offset);
  return true;
}

}  // namespace rivetta::NXMatch3
