// Places the active children of its object in a row, a column or a grid, in their order, from the top left.
// They keep their own sizes, and their scale is ignored, so they can pop without pushing their neighbours
// about. It arranges them late in every frame; `Arrange` does so at once.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace rivetta {

class RectTransform;

class LayoutGroup : public Component {
 public:
  // Every cell of a grid is as large as its largest child.
  enum class Flow { Row, Column, Grid };

  Flow flow = Flow::Row;
  int columns = 1;  // of a grid
  Vec2 spacing{0, 0};
  Vec2 padding{0, 0};
  // Where the children stand when there is room to spare: (0, 0) is bottom left and (1, 1) top right.
  Vec2 alignment{0.5f, 0.5f};
  // Makes a column's children as wide as the column, and a row's as high as the row.
  bool fillsAcross = false;
  // Makes the group's own rectangle as large as its children need.
  bool fitsWidth = false;
  bool fitsHeight = false;

  void Arrange();

 protected:
  void LateUpdate() override { Arrange(); }

 private:
  using Items = std::vector<RectTransform*>;

  Items CollectItems() const;
  void ArrangeLine(const Items& items, int along);
  void ArrangeGrid(const Items& items);
  // Fits the rectangle if asked to, and gives the top left corner of a block of that size within it.
  Vec2 MakeRoom(Vec2 blockSize);
  void PlaceInCell(RectTransform& item, Vec2 cellTopLeft, Vec2 cellSize) const;
};

// Marks a child that its parent's layout group leaves where it is.
class IgnoreLayout : public Component {};

}  // namespace rivetta
