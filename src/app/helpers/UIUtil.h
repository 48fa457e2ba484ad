// Measures and places UI rectangles in the world.
#pragma once

#include <span>
#include <utility>

#include "engine/scene/RectTransform.h"

namespace rivetta {

class Camera;

template <class T1, class T2>
using Pair = std::pair<T1, T2>;

namespace NXUtil::UIUtil {

Vec2 GetWorldDimensions(const RectTransform& rect);

// The lowest and highest corner, each rectangle being taken as centred on its position. For no rectangles
// they are +infinity and -infinity.
Pair<Vec2, Vec2> GetAABB(std::span<RectTransform* const> rects);

// `position` is in the units of `constrainRect`, from its bottom-left corner, and may lie outside it.
void PositionRectInsideRect(const RectTransform& constrainRect, RectTransform& rect, Vec2 position);

// Compares the world position of `rect` with the local corners of both, so it suits a constraining rectangle
// that stands unscaled at the origin.
void RestrictRect(RectTransform& rect, const RectTransform& constrainingRect);

// Sizes `rect` to what the camera sees, from the bottom-left corner of its parent's rectangle.
void AnchorRectInsideScreen(RectTransform& rect, const Camera& camera);

}  // namespace NXUtil::UIUtil
}  // namespace rivetta
