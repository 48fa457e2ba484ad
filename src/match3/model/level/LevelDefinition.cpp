/*
 * Answers questions about a level by scanning its lists, and makes the few changes that touch many
 * cells or elements at once. Cells lie row by row in one list with y growing upwards, so row 0 is
 * the bottom of the board and a rectangle that reaches down from its position ends at a smaller y.
 * Access to a cell by position goes through GetSlot, which guards the bounds. Results that are
 * pointers lead into the level's own lists and go stale when those lists grow or are replaced.
 */
#include "match3/model/level/LevelDefinition.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace rivetta::NXMatch3 {
namespace {

// The cells between two opposite corners, both included.
struct CellRange {
  // Sorts each axis by itself, so the corners may come in either order. Corners {2, 5} and {4, 4}
  // give min {2, 4} and max {4, 5}.
  CellRange(IntVector2 a, IntVector2 b)
      : min{std::min(a.x, b.x), std::min(a.y, b.y)}, max{std::max(a.x, b.x), std::max(a.y, b.y)} {}

  bool Contains(IntVector2 cell) const {
    return cell.x >= min.x && cell.x <= max.x && cell.y >= min.y && cell.y <= max.y;
  }

  IntVector2 min, max;
};

// The corner is itself a covered cell, hence the one cell less on each axis: from {2, 5} a size of
// 3 columns and 2 rows ends at {4, 4}, and a size of {1, 1} ends where it starts.
IntVector2 LowerRightCorner(IntVector2 upperLeft, IntVector2 size) {
  return {upperLeft.x + size.x - 1, upperLeft.y - size.y + 1};
}

// One above the highest index in use, so gaps are not filled: 0 and 3 give 4. Starting from -1
// makes the answer 0 when no cell has an index.
int FirstFreeIndex(const std::vector<SlotDefinition>& slots, int SlotDefinition::*index) {
  int highest = -1;
  for (const SlotDefinition& slot : slots) highest = std::max(highest, slot.*index);
  return highest + 1;
}

}  // namespace

void TutorialMatch::OffsetAllSlots(IntVector2 offset) {
  slotToSwipe += offset;
  exchangeSlot += offset;
  for (IntVector2& position : matchingSlots) position += offset;
}

bool TutorialMatch::Contains(IntVector2 position) const {
  return position == slotToSwipe || position == exchangeSlot ||
         std::ranges::count(matchingSlots, position) > 0;
}

IntVector2 BurriedElement::oppositeCornerPosition() const {
  // LowerRightCorner wants columns and rows, so the size of a horizontal element, kept as rows and
  // columns, is turned first.
  return LowerRightCorner(position, orientation == Orientation::Vertical ? size : size.orthogonal());
}

bool BurriedElement::ContainsPosition(IntVector2 cell) const {
  return CellRange(position, oppositeCornerPosition()).Contains(cell);
}

IntVector2 MonsterElement::oppositeCornerPosition() const { return LowerRightCorner(position, size); }

bool MonsterElement::ContainsPosition(IntVector2 cell) const {
  return CellRange(position, oppositeCornerPosition()).Contains(cell);
}

std::vector<BurriedElement> LevelDefinition::BurriedElements::ElementsUnderPosition(IntVector2 cell) const {
  std::vector<BurriedElement> under;
  std::ranges::copy_if(elements, std::back_inserter(under),
                       [cell](const BurriedElement& element) { return element.ContainsPosition(cell); });
  return under;
}

bool LevelDefinition::BurriedElements::HasElementsUnderPosition(IntVector2 cell) const {
  return std::ranges::any_of(elements,
                             [cell](const auto& element) { return element.ContainsPosition(cell); });
}

int LevelDefinition::BurriedElements::CountAllElements() const {
  int area = 0;
  // Turning an element does not change its area, so the orientation plays no part. Elements that
  // overlap count their shared cells once each.
  for (const BurriedElement& element : elements) area += element.size.x * element.size.y;
  return area;
}

void LevelDefinition::BurriedElements::MoveByOffset(IntVector2 offset) {
  for (BurriedElement& element : elements) element.position += offset;
}

bool LevelDefinition::MonsterElements::HasElementsUnderPosition(IntVector2 cell) const {
  return std::ranges::any_of(elements,
                             [cell](const auto& element) { return element.ContainsPosition(cell); });
}

void LevelDefinition::MonsterElements::MoveByOffset(IntVector2 offset) {
  for (MonsterElement& element : elements) element.position += offset;
}

const SlotDefinition* LevelDefinition::GetSlot(IntVector2 position) const {
  // Each axis needs its own check, because a bad x can still give an index within the list: at
  // width 12, {12, 0} would land on the cell of {0, 1}. The later check against the list covers
  // one shorter than the size.
  if (position.x < 0 || position.x >= size.width || position.y < 0 || position.y >= size.height)
    return nullptr;
  const std::size_t index = position.x + static_cast<std::size_t>(position.y) * size.width;
  return index < slots.size() ? &slots[index] : nullptr;
}

SlotDefinition* LevelDefinition::GetSlot(IntVector2 position) {
  // The cast takes off only the const that as_const put on, since this overload runs on a level
  // that may be changed.
  return const_cast<SlotDefinition*>(std::as_const(*this).GetSlot(position));
}

void LevelDefinition::SetSlot(IntVector2 position, const SlotDefinition& slot) {
  // Replaces the whole cell, its position field included. A place that GetSlot does not find is
  // ignored.
  if (SlotDefinition* place = GetSlot(position)) *place = slot;
}

void LevelDefinition::EnsureSizeAndInit() {
  std::size_t index = 0;
  for (int y = 0; y < size.height; ++y) {
    for (int x = 0; x < size.width; ++x, ++index) {
      // The index grows by one per cell, so it is at most the length of the list here and one new
      // cell is enough. Cells past width * height stay as they are.
      if (index == slots.size()) slots.emplace_back();
      slots[index].position = {x, y};
    }
  }
}

const GeneratorSlotSettings* LevelDefinition::GetGeneratorSlotSettings(int index) const {
  return index >= 0 && index < std::ssize(generatorSlotSettings) ? &generatorSlotSettings[index] : nullptr;
}

const GeneratorSetup* LevelDefinition::GetGeneratorSetup(IntVector2 position) const {
  // With two setups for one position, the first in the list wins.
  const auto setup = std::ranges::find(generatorSetups, position, &GeneratorSetup::position);
  return setup != generatorSetups.end() ? &*setup : nullptr;
}

std::vector<ItemColor> LevelDefinition::ChipColors() const {
  std::vector<ItemColor> colors;
  if (generationSettings.isConfigured()) {
    for (const ChipSetting& setting : generationSettings.chipSettings) {
      if (setting.chipType == ChipType::Chip) colors.push_back(setting.itemColor);
    }
  } else {
    // The cap keeps the cast within the ordinary colours. A numChips of 0 gives an empty list, as
    // does a configured choice without plain chips.
    for (int color = 0; color < std::min(numChips, ordinaryColorCount); ++color) {
      colors.push_back(static_cast<ItemColor>(color));
    }
  }
  return colors;
}

std::vector<LevelDefinition::Portal> LevelDefinition::GetAllPortals() const {
  std::vector<Portal> portals;
  // Looks for a portal whose opposite end already has this index, and otherwise starts a new one.
  // An entrance with index 2 opens a portal, and a later exit with index 2 finds it by
  // HasEntranceIndex; the other order works the same way. The reference must be used at once,
  // since the next emplace_back may move the portals.
  const auto findOrAdd = [&portals](bool (Portal::*hasIndex)(int) const, int index) -> Portal& {
    for (Portal& portal : portals) {
      if ((portal.*hasIndex)(index)) return portal;
    }
    return portals.emplace_back();
  };
  for (const SlotDefinition& slot : slots) {
    if (slot.isPortalExit()) findOrAdd(&Portal::HasEntranceIndex, slot.portalExitIndex).exitSlot = &slot;
    if (slot.isPortalEntrance())
      findOrAdd(&Portal::HasExitIndex, slot.portalEntranceIndex).entranceSlot = &slot;
  }
  return portals;
}

int LevelDefinition::firstFreePortalEntranceIndex() const {
  return FirstFreeIndex(slots, &SlotDefinition::portalEntranceIndex);
}

int LevelDefinition::firstFreePortalExitIndex() const {
  return FirstFreeIndex(slots, &SlotDefinition::portalExitIndex);
}

int LevelDefinition::GetNumberOfEmptyRowsAtBottom() const {
  for (int y = size.height - 1; y >= 0; --y) {
    for (int x = 0; x < size.width; ++x) {
      const SlotDefinition* slot = GetSlot({x, y});
      // The first row with a playing cell, from the highest y down, ends the search: with height
      // 12 and that row at y 9, the answer is 2. A level without playing cells gives its full
      // height.
      if (slot && slot->isPlayingSpace()) return size.height - 1 - y;
    }
  }
  return size.height;
}

int LevelDefinition::CountChips(ChipType chipType) const {
  // Buried elements lie in a list of their own and not in the cells, so they are counted by area.
  // Falling gingerbread men include those that the level releases later.
  if (chipType == ChipType::BurriedElement) return burriedElements.CountAllElements();
  auto count = std::ranges::count(slots, chipType, &SlotDefinition::chipType);
  if (chipType == ChipType::FallingGingerbreadMan)
    count += std::ssize(extraFallingElements.fallingElementsList);
  return static_cast<int>(count);
}

void LevelDefinition::ExchangeBurriedElementsForSmallOnes() {
  // std::exchange empties the list and keeps the old elements alive for the loop, so the new ones
  // can be appended without disturbing the iteration. An element at {0, 1} that covers 2 by 2
  // cells becomes four, at {0, 0}, {0, 1}, {1, 0} and {1, 1}.
  for (const BurriedElement& element : std::exchange(burriedElements.elements, {})) {
    const CellRange range(element.position, element.oppositeCornerPosition());
    for (int x = range.min.x; x <= range.max.x; ++x) {
      for (int y = range.min.y; y <= range.max.y; ++y) {
        burriedElements.elements.push_back({{x, y}, {1, 1}, BurriedElement::Orientation::Vertical});
      }
    }
  }
}

}  // namespace rivetta::NXMatch3
