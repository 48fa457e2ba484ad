// Refills a pool with a column of widgets, centred on the pool's parent and running downwards.
#pragma once

#include <ranges>
#include <vector>

#include "app/helpers/ComponentPool.h"

namespace rivetta::NXMatch3 {

// Calls `init(widget, item)` for each item, and gives the widgets in that order.
template <class Widget>
std::vector<Handle<Widget>> FillColumn(ComponentPool& pool, std::ranges::sized_range auto& items, auto init) {
  const float rowHeight = pool.templateHeight();
  float y = (static_cast<float>(std::ranges::size(items)) - 1) * rowHeight / 2;
  std::vector<Handle<Widget>> widgets;
  pool.Clear();
  for (auto& item : items) {
    Widget& widget = *pool.Next<Widget>(true);
    widget.gameObject().SetLocalPosition({0, y, 0});
    init(widget, item);
    widgets.emplace_back(widget);
    y -= rowHeight;
  }
  pool.HideNotUsed();
  return widgets;
}

}  // namespace rivetta::NXMatch3
