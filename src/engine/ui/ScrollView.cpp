/*
 * Turns drags, wheel notches and leftover speed into positions of the content. Travel gives the
 * range in which the content may stand. A drag can stretch past it, and Coast, which LateUpdate
 * runs while no pointer holds the content, brings it back. They share velocity_: a drag measures
 * it, the wheel sets it and Coast wears it down.
 */
#include "engine/ui/ScrollView.h"

#include <cmath>

#include "engine/core/Frame.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/LayoutGroup.h"

namespace rivetta {
namespace {

// Rates of exponential decay, a second.
constexpr float friction = 3;
constexpr float frictionPastEnd = 30;
constexpr float springBack = 12;
constexpr float velocitySmoothing = 20;

constexpr float restSpeed = 4;
constexpr float restDistance = 0.25f;
constexpr float longestStretch = 140;
constexpr float wheelTravel = 110;

Vec2 Nearest(const Rect& area, Vec2 point) { return glm::clamp(point, area.min(), area.max()); }

// Gives less and less the further it is pulled.
Vec2 Stretched(Vec2 pull) { return pull * longestStretch / (glm::abs(pull) + 2 * longestStretch); }

}  // namespace

Vec2 ScrollView::normalizedPosition() const {
  if (!content) return {0, 0};
  const Rect travel = Travel();
  // The ends are swapped because content at the top of its travel shows its bottom edge, which
  // counts as 0.
  return {InverseLerp(travel.max().x, travel.x, offset().x),
          InverseLerp(travel.max().y, travel.y, offset().y)};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  if (!content) return;
  // Layout otherwise runs late in the frame, and Travel would go by the content's old size.
  if (LayoutGroup* layout = content->GetComponent<LayoutGroup>()) layout->Arrange();
  SetOffset(Travel().PointAt(1.0f - position));
  StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  // The first pointer keeps the content until it lets go; a second one is ignored.
  if (!content || draggingPointer || !IsUsable()) return;
  draggingPointer = event.pointerId;
  lastOffset = offset();
  // Keeps the grabbed spot under the pointer. Without it the content's pivot would jump there.
  grabOffset = offset() - Vec2(gameObject().InverseTransformPoint(event.worldPosition));
  StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!content || draggingPointer != event.pointerId) return;
  const Vec2 wanted = Vec2(gameObject().InverseTransformPoint(event.worldPosition)) + grabOffset;
  const Vec2 allowed = Nearest(Travel(), wanted);
  // Within the travel the pull is zero. A pull of 280 past an end shows as 280 * 140 / 560 = 70,
  // and none reaches 140.
  SetOffset(allowed + Stretched(wanted - allowed));
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  if (draggingPointer == event.pointerId) draggingPointer.reset();
}

void ScrollView::OnWheel(const PointerEvent&, float notches) {
  if (!content || !IsUsable()) return;
  const Vec2 direction = vertical ? Vec2(0, -1) : Vec2(1, 0);
  // A speed that decays at rate `friction` still covers speed / friction, so quick notches add up.
  // From rest, one notch aims 110 away and starts at 330 a second.
  const Vec2 goal = offset() + velocity_ / friction + direction * notches * wheelTravel;
  // Clamping the goal makes the content slow down at the end instead of running into it.
  velocity_ = (Nearest(Travel(), goal) - offset()) * friction * freeAxes();
}

void ScrollView::LateUpdate() {
  const float seconds = frame::UnscaledSeconds();
  if (!content || seconds <= 0) return;
  if (!draggingPointer) return Coast(seconds);
  // At 60 frames a second a third of the newest speed is blended in, so a pointer that rests
  // before letting go loses its flick.
  velocity_ = Lerp(velocity_, (offset() - lastOffset) / seconds, velocitySmoothing * seconds);
  lastOffset = offset();
}

void ScrollView::OnDisable() {
  // A drag left open would shut out later ones once the view is enabled again.
  draggingPointer.reset();
  StopMovement();
}

Rect ScrollView::Travel() const {
  const Rect view = gameObject().rect().localRect();
  const RectTransform& inner = content->rect();
  const Vec2 scale = content->localScale();
  // Content of 300 in a view of 100 has -200 to spare and may travel 200. Content of 60 has 40 to
  // spare, so both ends of the travel meet, and a pivot of 0.5 puts it 20 from the edge.
  const Vec2 spare = view.size() - inner.size() * scale;
  const Vec2 highest = view.min() - inner.localRect().min() * scale + glm::max(spare, 0.0f) * inner.pivot();
  return Rect::Between(highest + glm::min(spare, 0.0f), highest);
}

Vec2 ScrollView::offset() const { return content->localPosition(); }

void ScrollView::SetOffset(Vec2 wanted) {
  const Vec3 now = content->localPosition();
  const Vec3 position{horizontal ? wanted.x : now.x, vertical ? wanted.y : now.y, now.z};
  if (position != now) content->SetLocalPosition(position);
}

void ScrollView::Coast(float seconds) {
  Vec2 position = offset() + velocity_ * seconds;
  const Vec2 allowed = Nearest(Travel(), position);
  for (int side = 0; side < 2; ++side) {
    const float excess = position[side] - allowed[side];
    // Speed past an end dies ten times as fast. The exponential makes two short frames slow it as
    // much as one long one.
    velocity_[side] *= std::exp(-(excess == 0 ? friction : frictionPastEnd) * seconds);
    if (std::abs(velocity_[side]) < restSpeed) velocity_[side] = 0;
    // At 60 frames a second an excess of 10 shrinks to about 8.2 in a frame. Below the rest
    // distance it snaps to the end, or it would creep on.
    position[side] =
        allowed[side] + (std::abs(excess) < restDistance ? 0 : excess * std::exp(-springBack * seconds));
  }
  SetOffset(position);
}

}  // namespace rivetta
