/*
 * Turns pointer events on the card into calls on its panel, and keeps the idle bob running between
 * drags. `Init` must come first, since the bob and the hit test both ask the panel for its target.
 * `dragging` pauses the bob, while `isDrag` tells a tap from a drag.
 */
#include "meta/drag/DragButton.h"

#include "app/navigation/NavigationManager.h"
#include "engine/core/Frame.h"
#include "engine/particles/Trail.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "match3/model/settings/Match3Settings.h"

namespace rivetta {

const DragButton::Settings& DragButton::settings() {
  return NXMatch3::Match3Settings::instance().Get<Settings>("dragButtonSettings");
}

Vec3 PointerOnInterface(Handle<Camera>& cache, const PointerEvent& event) {
  const NavigationManager* navigation = NavigationManager::instance();
  if (!cache && navigation) cache = navigation->GetCamera();
  if (!cache) return event.worldPosition;
  return {Vec2(cache->ScreenToWorldPoint({event.position, 0})), 0};
}

void DragButton::Init(Handle<IDragPanel> owner, std::shared_ptr<const Sprite> /*sprite*/) {
  panel = owner;
  // In the interface's sorting layer, at its screen's place there: sorting layers are numbered, and only the
  // screen knows its place.
  trailRenderer->InheritSorting();
  trailRenderer->Clear();
  ReturnHome();
}

void DragButton::StopAnimation() {
  // Zeroed explicitly, as dropping the routine alone would leave both offsets wherever the bob had
  // them.
  offsetTransform->SetLocalPosition(Vec3{0});
  arrowOffsetTransform->SetLocalPosition(Vec3{0});
  animationEnum = {};
}

void DragButton::ResetOffsetTransform() {
  StopAnimation();
  animationEnum = DoAnimate();
}

bool DragButton::TouchesTarget(Vec3 worldPosition, float scale) const {
  GameObject& target = panel->dropTarget();
  // The point takes the target's own z, so a difference in depth does not count.
  const Vec3 fromTarget = target.InverseTransformPoint({Vec2(worldPosition), target.position().z});
  // The limit is the sum of the two radii: a target 100 wide and a card 80 wide touch within 90 at
  // full scale, and within 70 at half.
  return glm::length(fromTarget) <=
         (target.rect().sizeDelta().x + gameObject().rect().sizeDelta().x * scale) / 2;
}

void DragButton::OnPointerDown(const PointerEvent&) {
  isDrag = false;
  gameObject().SetLocalScale(Vec3{settings().pressScale});
}

void DragButton::OnPointerUp(const PointerEvent&) {
  gameObject().SetLocalScale(Vec3{1});
  if (!isDrag && isLive()) panel->OnButtonClick();
}

void DragButton::OnBeginDrag(const PointerEvent&) {
  panel->OnDragStart();
  trailRenderer->Clear();
  dragging = true;
  gameObject().SetLocalScale(Vec3{settings().pressScale});
}

void DragButton::OnDrag(const PointerEvent& event) {
  // Set ahead of the check, so a drag event for another object also keeps the release from
  // counting as a click.
  isDrag = true;
  if (event.pointerDrag != &gameObject()) return;
  gameObject().SetPosition(PointerOnInterface(uiCamera_, event));
  panel->OnDrag();
}

void DragButton::OnEndDrag(const PointerEvent& event) {
  if (event.pointerDrag != &gameObject()) return;
  ReturnHome();
  panel->OnDragEnd();
}

void DragButton::Update() {
  if (!dragging) animationEnum.Step();
}

void DragButton::ReturnHome() {
  gameObject().SetLocalPosition(Vec3{0});
  gameObject().SetLocalScale(Vec3{1});
  dragging = false;
  ResetOffsetTransform();
}

Routine DragButton::DoAnimate() {
  for (float time = frame::Seconds();; time += frame::Seconds()) {
    // `PingPong` runs the time up and back: with a `bobDuration` of 0.5, 0.75 seconds reads the
    // curve at 0.25.
    const float bob =
        settings().bobDisplace * settings().animationCurve.Evaluate(PingPong(time, settings().bobDuration));
    // Worked out anew each frame, because the panel may move its target while the card bobs.
    const Vec3 towardsTarget = Normalized(gameObject().InverseTransformPoint(panel->dropTarget().position()));
    offsetTransform->SetLocalPosition(towardsTarget * bob);
    arrowOffsetTransform->SetLocalPosition(axis::up * bob);
    co_await nextFrame;
  }
}

}  // namespace rivetta
