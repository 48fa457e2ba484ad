// Cuts off, for the eye and for pointers, whatever beneath it reaches out of its rectangle. The cut runs
// along the screen's axes, so the object should not be turned.
#pragma once

#include "engine/render/RenderGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"

namespace rivetta {

class ClipMask : public RenderGroup {
 public:
  void Apply(GroupState& state) const override {
    const auto corners = gameObject().rect().worldCorners();
    state.ClipTo(Rect::Between(glm::min(corners[0], corners[2]), glm::max(corners[0], corners[2])));
  }
};

}  // namespace rivetta
