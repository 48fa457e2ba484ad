// What an object hands down to everything drawn on and beneath it: sorting, opacity and a clip rectangle.
#pragma once

#include <compare>
#include <optional>

#include "engine/core/Geometry.h"
#include "engine/data/Fields.h"
#include "engine/scene/Component.h"

namespace rivetta {

// Lower layers are drawn first, then lower orders, then whatever comes first in the hierarchy.
struct Sorting {
  int layer = 0;
  int order = 0;

  auto operator<=>(const Sorting&) const = default;
  RIVETTA_FIELDS(layer, order)
};

struct GroupState {
  Sorting sorting;
  float alpha = 1;
  std::optional<Rect> clip;  // in world space

  // What the enabled groups on `object` and its ancestors add up to.
  static GroupState Of(const GameObject& object);
  // Adds those on `object` alone.
  void Enter(const GameObject& object);
  // Narrows the clip rectangle.
  void ClipTo(const Rect& worldRect);
};

class RenderGroup : public Component {
 public:
  virtual void Apply(GroupState& state) const = 0;
};

// Sorts the renderers beneath it that have no sorting of their own.
class SortingGroup : public RenderGroup {
 public:
  Sorting sorting;

  SortingGroup() = default;
  explicit SortingGroup(Sorting sorting) : sorting(sorting) {}

  void Apply(GroupState& state) const override { state.sorting = sorting; }
};

}  // namespace rivetta
