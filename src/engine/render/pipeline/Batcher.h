// Sorts a draw list and joins its items into as few draw calls as give the same picture. Under a flat camera
// an item may join an earlier batch by jumping over things that it does not overlap, so a row of buttons
// costs one call for the faces and one for the labels; and what is out of view or clipped away is dropped.
//
// A batch has one texture: a software rasteriser pays for every bound texture at every pixel, and little for
// a call.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/DrawList.h"

namespace rivetta {

struct Batch {
  std::vector<const DrawList::Item*> items;
  bool adjustsColor = false;
  bool isTranslucent = false;
  uint32_t firstIndex = 0;  // in the batcher's indices
  uint32_t indexCount = 0;

  const DrawList::Item& first() const { return *items.front(); }
};

class Batcher {
 public:
  // The batches point into the list.
  void Build(const DrawList& list);

  std::span<const Batch> batches() const { return batches_; }
  const std::vector<uint32_t>& indices() const { return indices_; }

 private:
  Batch& BatchFor(const DrawList::Item& item, bool mayJump);

  std::vector<Batch> batches_;
  std::vector<uint32_t> indices_;
};

}  // namespace rivetta
