/*
 * Measures the items first and places them second. Arrange collects them, and ArrangeLine or
 * ArrangeGrid adds up the block they fill. MakeRoom turns the block's size into its top left
 * corner, and PlaceInCell stands an item in its cell from there. Y grows upwards, so later rows
 * have lower positions.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"

namespace rivetta {
namespace {

// Reading order: right along x, down along y.
constexpr Vec2 onwards{1, -1};

}  // namespace

void LayoutGroup::Arrange() {
  const Items items = CollectItems();
  for (const RectTransform* item : items) {
    LayoutGroup* nested = item->gameObject().GetComponent<LayoutGroup>();
    // A nested group that fits its children changes its own size, which the sums below read, so it
    // has to settle first.
    if (nested && (nested->fitsWidth || nested->fitsHeight)) nested->Arrange();
  }
  if (flow == Flow::Grid) {
    ArrangeGrid(items);
  } else {
    ArrangeLine(items, flow == Flow::Row ? 0 : 1);
  }
}

LayoutGroup::Items LayoutGroup::CollectItems() const {
  Items items;
  for (GameObject& child : gameObject().children()) {
    if (child.activeSelf() && child.rectOrNull() && !child.GetComponent<IgnoreLayout>())
      items.push_back(&child.rect());
  }
  return items;
}

void LayoutGroup::ArrangeLine(const Items& items, int along) {
  const int across = 1 - along;
  Vec2 block{0, 0};
  for (RectTransform* item : items) {
    Vec2 size = item->size();
    // A column 200 wide with a padding of 10 makes its children 180 wide.
    if (fillsAcross) size[across] = gameObject().rect().size()[across] - 2 * padding[across];
    if (size != item->size()) item->SetSize(size);
    block[along] += size[along] + (item == items.front() ? 0 : spacing[along]);
    block[across] = std::max(block[across], size[across]);
  }

  Vec2 corner = MakeRoom(block);
  for (RectTransform* item : items) {
    // A cell is as long as its item but as deep as the whole block, which leaves alignment some
    // room across the line.
    Vec2 cell = block;
    cell[along] = item->size()[along];
    PlaceInCell(*item, corner, cell);
    corner[along] += onwards[along] * (cell[along] + spacing[along]);
  }
}

void LayoutGroup::ArrangeGrid(const Items& items) {
  Vec2 cell{0, 0};
  for (const RectTransform* item : items) cell = glm::max(cell, item->size());
  const int count = static_cast<int>(items.size());
  // At least one column, so that an empty group or a column count of zero does not divide by zero.
  const int width = std::max(1, std::min(columns, count));
  // The division rounds up: 7 items in 3 columns take (7 + 3 - 1) / 3 = 3 rows.
  const Vec2 cells(width, (count + width - 1) / width);

  // No spacing follows the last column or row. Without items there are no rows, and the clamp
  // stops the subtracted spacing from making the height negative.
  const Vec2 corner = MakeRoom(glm::max(cells * (cell + spacing) - spacing, 0.0f));
  for (int i = 0; i < count; ++i) {
    PlaceInCell(*items[i], corner + onwards * Vec2(i % width, i / width) * (cell + spacing), cell);
  }
}

Vec2 LayoutGroup::MakeRoom(Vec2 blockSize) {
  RectTransform& rect = gameObject().rect();
  const Vec2 needed = blockSize + 2.0f * padding;
  const Vec2 size{fitsWidth ? needed.x : rect.size().x, fitsHeight ? needed.y : rect.size().y};
  if (size != rect.size()) rect.SetSize(size);
  // With 300 units of width and 260 needed, an alignment of 0.5 moves the block 20 to the right. A
  // block that is too large gets a negative shift and overhangs by the same shares. The last term
  // climbs from its bottom to its top.
  return rect.localRect().min() + padding + (size - needed) * alignment + Vec2(0, blockSize.y);
}

void LayoutGroup::PlaceInCell(RectTransform& item, Vec2 cellTopLeft, Vec2 cellSize) const {
  const Vec2 bottomLeft = cellTopLeft - Vec2(0, cellSize.y) + (cellSize - item.size()) * alignment;
  GameObject& object = item.gameObject();
  // An object's position is that of its pivot: an item 100 wide with a pivot of 0.5 stands 50
  // right of its left edge. Depth is kept.
  const Vec3 position{bottomLeft + item.size() * item.pivot(), object.localPosition().z};
  if (position != object.localPosition()) object.SetLocalPosition(position);
}

}  // namespace rivetta
