/*
 * Puts a buy marker on one room object and keeps it there. Init binds the object and the screen,
 * fills in picture and price, and starts a coroutine that waits, pops the marker up and then bobs
 * it without end. Update drives both halves each frame: it places the button over the object and
 * steps the coroutine. Placement writes to the button's container while the animation writes to
 * transforms of its own, so neither overwrites the other.
 */
#include "rooms/widgets/DecorateRoomSceneVisualItem.h"

#include "app/helpers/NXUtil.h"
#include "engine/core/Frame.h"
#include "match3/model/settings/Match3Settings.h"
#include "rooms/scene/VisualObjectBehaviour.h"
#include "rooms/scene/VisualObjectVariation.h"
#include "rooms/screen/DecorateRoomScreen.h"

namespace rivetta {

const DecorateRoomSceneVisualItem::Settings& DecorateRoomSceneVisualItem::settings() {
  return NXMatch3::Match3Settings::instance().Get<Settings>("visualItemAnimationSettings");
}

void DecorateRoomSceneVisualItem::Init(VisualObjectBehaviour& object, DecorateRoomScreen& owner, int popIndex,
                                       float delay) {
  // The routine reads the index, and isForSale() and SetPositionOfBuyButton() read the object and
  // the screen, so all three are stored before any of that runs.
  index = popIndex;
  object.InitMarkers(*markersPool.templateObject);
  visualObjectBehaviour = object;
  screen = owner;
  NXUtil::Hide(widgetsToHide);
  NXUtil::SetActive(buyButtonContanier, isForSale());
  // The first variation stands for the whole object, so the list must not be empty.
  NXUtil::SetSprite(icon, object.variations.front()->thumbnailSprite());
  NXUtil::ChangeText(priceLabel, object.visualObject.sceneObjectInfo.price.cost);
  SetPositionOfBuyButton();
  object.SetVisualState();
  object.SetMarkersActive(false);
  // Assigning a new routine drops that of an earlier Init. The step right after it applies the
  // start scale without waiting for the next Update.
  animationRoutine = DoAnimation(delay);
  animationRoutine.Step();
}

void DecorateRoomSceneVisualItem::HideButton() { NXUtil::Hide(buyButtonContanier); }

void DecorateRoomSceneVisualItem::ShowMarkers() { visualObjectBehaviour->SetMarkersActive(true); }

void DecorateRoomSceneVisualItem::ButtonCallback_OnBuyButton() {
  screen->VisualItemCallback_OnBuyItemPressed(*this);
}

IPurchasableItem::Description DecorateRoomSceneVisualItem::purchaseDescription() const {
  const auto& object = visualObjectBehaviour->visualObject;
  const auto& info = object.sceneObjectInfo;
  return {object.displayName(), info.iconSpriteName, info.price, info.autoSelect};
}

Vec2 DecorateRoomSceneVisualItem::iconHandlePosition() const {
  return visualObjectBehaviour->iconHandlePosition();
}

void DecorateRoomSceneVisualItem::Update() {
  if (!visualObjectBehaviour) return;
  SetPositionOfBuyButton();
  animationRoutine.StepOrClear();
}

bool DecorateRoomSceneVisualItem::isForSale() const {
  return visualObjectBehaviour->visualObject.IsForSale(*screen->scene());
}

void DecorateRoomSceneVisualItem::SetPositionOfBuyButton() {
  // The handle is in PSD coordinates, so it goes through world space into this marker's own.
  const Vec2 point =
      gameObject().InverseTransformPoint(screen->TransformPSDToWorldPoint(iconHandlePosition()));
  buyButtonContanier->SetLocalPosition({point, 0});
  buyButtonContanier->SetLocalScale(visualObjectBehaviour->iconHandleScale());
  buyButtonContanier->SetLocalRotation(visualObjectBehaviour->iconHandleRotation());
}

Routine DecorateRoomSceneVisualItem::DoAnimation(float delay) {
  const Settings& tuning = settings();
  animationOffsetTransform->SetLocalPosition(Vec3(0));
  animationTransform->SetLocalScale(tuning.startScale);

  float time = 0;
  if (delay > 0) {
    while (time <= delay) {
      time += frame::Seconds();
      co_await nextFrame;
    }
    // The overshoot counts towards the next phase: with a delay of 0.5 and frames of 0.2 seconds,
    // the loop ends at 0.6 and leaves 0.1.
    time -= delay;
  }
  // Index 3 at the default 0.05 waits 0.15 seconds on top of the shared delay.
  const float wait = tuning.delayPerIndex * static_cast<float>(index);
  while (time <= wait) {
    time += frame::Seconds();
    co_await nextFrame;
  }
  time -= wait;
  // Init switched the outlines off. They come back only here, as the pop begins, and only if the
  // object is for sale.
  visualObjectBehaviour->SetMarkersActive(isForSale());

  while (time <= tuning.durationOfPop) {
    time += frame::Seconds();
    const float t = tuning.popCurve.Evaluate(InverseLerp(0, tuning.durationOfPop, time));
    animationTransform->SetLocalScale(LerpUnclamped(tuning.startScale, Vec3(1), t));
    co_await nextFrame;
  }

  // PingPong climbs to loopDuration and back, so with a duration of 0.8 a time of 1.0 gives 0.6.
  // The loop has no exit and lasts until the routine is replaced or destroyed.
  for (time = frame::Seconds();; time += frame::Seconds()) {
    const float rise = tuning.loopCurve.Evaluate(PingPong(time, tuning.loopDuration));
    animationTransform->SetLocalScale(LerpUnclamped(Vec3(1), tuning.loopScaleOffset, rise));
    animationOffsetTransform->SetLocalPosition(tuning.loopOffset * rise);
    co_await nextFrame;
  }
}

}  // namespace rivetta
