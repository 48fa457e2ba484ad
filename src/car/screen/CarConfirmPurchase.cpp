/*
 * Lays a target over a point of the car and a button at a fixed distance from it, and measures a
 * drag as the share of the way left between them. Show resets the widget for one gesture, and
 * Update keeps both places tied to the car until a drag begins; then they stay put, so the measure
 * has a steady line. A drop on the target confirms, or the drag itself does once little enough is
 * left. Either way ends in OnPurchaseConfirmed.
 */
#include "car/screen/CarConfirmPurchase.h"

#include <utility>

#include "app/helpers/NXUtil.h"
#include "app/input/InputHandler.h"
#include "car/screen/AssembleCarScreen.h"
#include "car/screen/CarDragButton.h"
#include "car/screen/CarDragTarget.h"
#include "engine/core/Frame.h"
#include "engine/particles/Trail.h"
#include "meta/drag/ConfirmPurchasePanel.h"

namespace rivetta {

void CarConfirmPurchase::Show(InitArguments arguments) {
  // Has to come before the arguments are replaced, since the handler to disconnect from is known
  // only through the old ones.
  StopListening();
  initArguments = std::move(arguments);
  screen = initArguments.screen;
  gameObject().SetActive(true);
  NXUtil::SetActive(backgroundClickArea, initArguments.showBackground);
  if (initArguments.inputHandler)
    initArguments.inputHandler->onClick.Connect(*this, [this](Vec2) { OnBackgroundClicked(); });

  dragButton->Init(*this);
  dragTarget->Init(*this);
  NXUtil::ChangeText(dragSourceItemNameText, initArguments.displayName);
  OnDragEnd();
  // The upper right diagonal is the default, and stays when none of the modes chooses a direction.
  PlaceSource({1, 1});
  UpdatePositionAndDirection();

  inAnimation = DoInAnimation();
  // The first step runs at once, so the widget does not appear for a frame at the scale left from
  // last time.
  inAnimation.Step();
  selectorAnimation = {};
}

void CarConfirmPurchase::StopListening() {
  if (initArguments.inputHandler) initArguments.inputHandler->onClick.Disconnect(*this);
}

void CarConfirmPurchase::Update() {
  if (!isDraging) UpdatePositionAndDirection();
  inAnimation.StepOrClear();
  if (selectorAnimation) selectorAnimation.Step();
}

void CarConfirmPurchase::UpdatePositionAndDirection() {
  const InitArguments& mode = initArguments;
  if (!screen) return;
  const Vec2 handle = screen->TransformWorldCarPointToLocalUIPosition(mode.buttonHandlePosition);
  const Vec2 directionHandle = screen->TransformWorldCarPointToLocalUIPosition(mode.directionHandlePosition);
  const Vec2 between = directionHandle - handle;
  // When both handles fall on one spot there is no direction between them, and up takes its place.
  const Vec2 direction = Normalized(between) == Vec2{} ? Vec2(axis::up) : Normalized(between);

  // In reverse the target backs off so that the button's home lands on the direction handle. With
  // the handles at (0, 0) and (200, 0) and a distance of 110, the target goes to (90, 0) and the
  // button to (200, 0).
  dropTarget().SetLocalPosition(
      {mode.reverse ? directionHandle - direction * distanceOfSourceFromTarget : handle, 0});
  if (mode.reverse || mode.exactPosition) {
    PlaceSource(direction);
  } else if (mode.updateDirection) {
    // Only the signs count: an offset of (30, -5) puts the button on the lower right diagonal.
    PlaceSource({Sign(between.x), Sign(between.y)});
  }
}

void CarConfirmPurchase::PlaceSource(Vec2 direction) {
  const Vec3 unit{Normalized(direction), 0};
  dragSourceRectTransform->SetLocalPosition(unit * distanceOfSourceFromTarget);
  arrowTransform->SetLocalRotation(LookRotation(axis::forward, -unit));
}

Routine CarConfirmPurchase::DoInAnimation() {
  const ConfirmPurchasePanel::Settings& tuning = ConfirmPurchasePanel::settings();
  for (float time = 0; time <= tuning.inAnimationDuration;) {
    time += frame::Seconds();
    scaleParent->SetLocalScale(tuning.InAnimationScale(time));
    co_await nextFrame;
  }
}

GameObject& CarConfirmPurchase::dropTarget() const { return dragTarget->gameObject(); }

float CarConfirmPurchase::DistancePercent() const {
  return DistancePercent(dragButton->gameObject().position());
}

float CarConfirmPurchase::DistancePercent(Vec3 worldPosition) const {
  const Vec2 target = dropTarget().position();
  const Vec2 way = Vec2(dragSourceRectTransform->position()) - target;
  // Only progress along the line counts, not drift to the side. On a way of 100, a button 25 short
  // of the target and 40 beside the line gives 0.25.
  return InverseLerp(0, glm::length(way), glm::dot(Normalized(way), Vec2(worldPosition) - target));
}

bool CarConfirmPurchase::IsTargetIn() const { return IsTargetIn(dragButton->gameObject().position()); }

bool CarConfirmPurchase::IsTargetIn(Vec3 worldPosition) const {
  // A share of 0 covers everything past the target, however far to the side; otherwise the button
  // has to touch it.
  if (initArguments.useDistanceToFindIfInside && DistancePercent(worldPosition) <= 0) return true;
  return dragButton->TouchesTarget(worldPosition, scaleParent->localScale().x);
}

void CarConfirmPurchase::OnDragStart() {
  NXUtil::Show(trailRenderer);
  NXUtil::Hide(arrowTransform);
  isDraging = true;
  Call(initArguments.onDrag);
  NXSoundSystem::Play(SFXType::Flip);
}

void CarConfirmPurchase::OnDrag() {
  isDraging = true;
  NXUtil::SetActive(backgroundSelected, IsTargetIn());
  Call(initArguments.onDrag);
  // Nothing is confirmed while the widget is still scaling in.
  if (initArguments.useMinDistanceToConfirm && DistancePercent() <= initArguments.minDistance &&
      !inAnimation) {
    OnPurchaseConfirmed();
  }
}

void CarConfirmPurchase::OnDragEnd() {
  NXUtil::Hide(trailRenderer);
  NXUtil::Show(arrowTransform);
  NXUtil::Hide(backgroundSelected);
  isDraging = false;
}

void CarConfirmPurchase::OnPurchaseConfirmed() {
  gameObject().SetActive(false);
  // The receiver gets a copy, so its argument stays intact even if it calls Show for the next
  // piece.
  Call(initArguments.onSuccess, InitArguments(initArguments));
}

void CarConfirmPurchase::OnBackgroundClicked() {
  gameObject().SetActive(false);
  Call(initArguments.onCancel);
  NXSoundSystem::Play(SFXType::CancelPress);
}

}  // namespace rivetta
