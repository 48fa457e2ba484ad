/*
 * Measures rectangles by their world corners, and places them by position or by anchors.
 * `GetWorldDimensions` supplies the sizes for the bounds and for the anchoring, and `Fraction`
 * turns lengths into shares of a whole without dividing by zero.
 */
#include "app/helpers/UIUtil.h"

#include <limits>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace rivetta::NXUtil::UIUtil {
namespace {

// Zero along an axis on which there is nothing to divide by.
Vec2 Fraction(Vec2 part, Vec2 whole) {
  return {whole.x == 0 ? 0 : part.x / whole.x, whole.y == 0 ? 0 : part.y / whole.y};
}

}  // namespace

Vec2 GetWorldDimensions(const RectTransform& rect) {
  const auto [bottomLeft, topLeft, topRight, bottomRight] = rect.worldCorners();
  // These differences are the lengths of the sides only while the rectangle is not rotated.
  return {topRight.x - topLeft.x, topLeft.y - bottomLeft.y};
}

Pair<Vec2, Vec2> GetAABB(std::span<RectTransform* const> rects) {
  // The bounds start inside out, so that the first rectangle sets both. Without any rectangle they
  // stay that way, with an infinite `min` and a negative infinite `max`.
  Vec2 min{std::numeric_limits<float>::infinity()};
  Vec2 max = -min;
  for (const RectTransform* rect : rects) {
    if (!rect) continue;
    const Vec2 centre = rect->gameObject().position();
    const Vec2 halfSize = GetWorldDimensions(*rect) / 2.0f;
    min = glm::min(min, centre - halfSize);
    max = glm::max(max, centre + halfSize);
  }
  return {min, max};
}

void PositionRectInsideRect(const RectTransform& constrainRect, RectTransform& rect, Vec2 position) {
  const auto [bottomLeft, topLeft, topRight, bottomRight] = constrainRect.worldCorners();
  // `position` counts from the bottom left corner: 50 in a width of 200 gives 0.25, a quarter of
  // the way between the world corners. Nothing is clamped, so a larger `position` than the size
  // lands outside.
  const Vec2 fraction = Fraction(position, constrainRect.size());
  rect.gameObject().SetPosition({LerpUnclamped(bottomLeft.x, bottomRight.x, fraction.x),
                                 LerpUnclamped(bottomLeft.y, topLeft.y, fraction.y), 0});
}

void RestrictRect(RectTransform& rect, const RectTransform& constrainingRect) {
  const Vec2 min = constrainingRect.localRect().min() + rect.size() / 2.0f;
  const Vec2 max = constrainingRect.localRect().max() - rect.size() / 2.0f;
  const Vec3 position = rect.gameObject().position();
  rect.gameObject().SetPosition({Clamp(position.x, min.x, max.x), Clamp(position.y, min.y, max.y), 0});
}

void AnchorRectInsideScreen(RectTransform& rect, const Camera& camera) {
  GameObject* parent = rect.gameObject().parent();
  if (!parent) return;
  const Vec2 seen = camera.ViewportToWorldPoint({1, 1, 0}) - camera.ViewportToWorldPoint({0, 0, 0});
  // A view 10 wide in a parent 20 wide puts the upper anchor at 0.5. The zero offsets then make
  // the rectangle fill exactly the anchored part.
  rect.SetAnchors({0, 0}, Fraction(seen, GetWorldDimensions(parent->rect()))).SetOffsets({0, 0}, {0, 0});
}

}  // namespace rivetta::NXUtil::UIUtil
