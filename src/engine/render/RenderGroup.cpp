/*
 * Adds up render groups from the root down, so that the nearest one is applied last and its
 * sorting wins.
 */
#include "engine/render/RenderGroup.h"

#include "engine/scene/GameObject.h"

namespace rivetta {

GroupState GroupState::Of(const GameObject& object) {
  GroupState state = object.parent() ? Of(*object.parent()) : GroupState{};
  state.Enter(object);
  return state;
}

void GroupState::Enter(const GameObject& object) {
  for (const RenderGroup* group : object.GetComponents<RenderGroup>()) {
    if (group->isEnabled()) group->Apply(*this);
  }
}

void GroupState::ClipTo(const Rect& worldRect) {
  const Rect outer = clip.value_or(worldRect);
  const Vec2 min = glm::max(outer.min(), worldRect.min());
  // Rectangles that do not overlap give an empty one, not an inverted one: 0..1 and 2..3 become
  // 2..2.
  clip = Rect::Between(min, glm::max(min, glm::min(outer.max(), worldRect.max())));
}

}  // namespace rivetta
