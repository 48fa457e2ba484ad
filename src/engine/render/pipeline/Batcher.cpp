/*
 * Build filters the list's items, sorts them, deals them into batches through BatchFor and then
 * lays out one index array with a contiguous range per batch. FlatView decides how much is
 * possible: without a flat view nothing is culled by position, and an item can join the last batch
 * only.
 */
#include "engine/render/pipeline/Batcher.h"

#include <algorithm>
#include <optional>
#include <ranges>
#include <tuple>

#include "engine/core/Geometry.h"
#include "engine/render/Camera.h"

namespace rivetta {
namespace {

using Item = DrawList::Item;

// Bounds the search, which would otherwise grow with the square of a busy frame.
constexpr size_t longestJump = 12;

// Strict, so boxes that only touch do not overlap: 0 to 10 and 10 to 20 stay apart.
bool Overlaps(const Item& item, Vec2 min, Vec2 max) {
  return item.min.x < max.x && min.x < item.max.x && item.min.y < max.y && min.y < item.max.y;
}

// What the camera sees of the world's x-y plane, when it is orthographic and faces that plane squarely.
std::optional<Rect> FlatView(const Camera& camera) {
  if (!camera.orthographic || camera.ScreenPointToRay({0, 0}).direction.z < 0.99999f) return std::nullopt;
  const std::array corners{camera.ViewportToWorldPoint({0, 0, 0}), camera.ViewportToWorldPoint({0, 1, 0}),
                           camera.ViewportToWorldPoint({1, 1, 0}), camera.ViewportToWorldPoint({1, 0, 0})};
  const Bounds seen = Bounds::Around(corners);
  return Rect::Between(Vec2(seen.min), Vec2(seen.max));
}

bool CanShow(const Item& item, const std::optional<Rect>& view) {
  const DrawList::Pass& pass = item.pass;
  if (!item.mesh && item.indexCount == 0) return false;
  if (pass.state.stencil == StencilMode::Equal && pass.stencil == 0) return false;
  if (!view) return true;
  return Overlaps(item, view->min(), view->max()) &&
         (!pass.clip || Overlaps(item, pass.clip->min(), pass.clip->max()));
}

}  // namespace

void Batcher::Build(const DrawList& list) {
  const std::optional<Rect> view = FlatView(list.camera());
  std::vector<const Item*> sorted;
  for (const Item& item : list.items()) {
    if (CanShow(item, view)) sorted.push_back(&item);
  }
  // Stable, so items with equal keys keep the list's order.
  std::ranges::stable_sort(sorted, {}, [](const Item* item) {
    return std::tuple(item->sorting.layer, item->sorting.order, item->renderQueue, item->depthOrder);
  });

  batches_.clear();
  for (const Item* item : sorted) {
    Batch& batch = BatchFor(*item, view.has_value());
    batch.items.push_back(item);
    batch.adjustsColor |= item->adjustsColor;
    batch.isTranslucent |= item->isTranslucent;
    batch.indexCount += item->indexCount;
  }

  // Waits until every item has its batch, because a later item may still join an earlier one.
  // Batches of 12 and 6 indices start at 0 and 12.
  indices_.clear();
  for (Batch& batch : batches_) {
    batch.firstIndex = static_cast<uint32_t>(indices_.size());
    for (const Item* item : batch.items) {
      const auto first = list.indices().begin() + item->firstIndex;
      indices_.insert(indices_.end(), first, first + item->indexCount);
    }
  }
}

// A new batch comes back empty, and first() needs an item, so the caller must add one before the
// next call, which may also move the batches.
Batch& Batcher::BatchFor(const Item& item, bool mayJump) {
  if (item.mesh) return batches_.emplace_back();
  const auto isInTheWay = [&](const Item* other) { return Overlaps(item, other->min, other->max); };
  for (Batch& batch : batches_ | std::views::reverse | std::views::take(longestJump)) {
    if (!batch.first().mesh && batch.first().pass == item.pass) return batch;
    // Joining an earlier batch draws the item before all batches after it, so the search ends at
    // the first one holding something it overlaps.
    if (!mayJump || std::ranges::any_of(batch.items, isInTheWay)) break;
  }
  return batches_.emplace_back();
}

}  // namespace rivetta
