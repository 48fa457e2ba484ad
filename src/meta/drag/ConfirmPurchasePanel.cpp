/*
 * Runs one purchase gesture, from the moment an item is shown until it is bought or dismissed.
 * `Show` fills and places the card and its target and starts the opening animation; `Update` then
 * keeps the target over the item and steps the two routines. Events from the card switch the
 * arrow, the trail and the highlight, while a drop on the target or a tap on the background ends
 * in a call to the screen. These paths share `showTutorialHand`, which decides whether the hand
 * appears after the opening or a drag.
 */
#include "meta/drag/ConfirmPurchasePanel.h"

#include <algorithm>
#include <cmath>

#include "app/helpers/NXUtil.h"
#include "app/helpers/UIUtil.h"
#include "app/sound/NXSoundSystem.h"
#include "engine/core/Frame.h"
#include "engine/particles/Trail.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Label.h"
#include "match3/model/settings/Match3Settings.h"
#include "match3/view/screen/TutorialHandController.h"
#include "meta/drag/DragButton.h"
#include "meta/drag/DragTarget.h"

namespace rivetta {

const ConfirmPurchasePanel::Settings& ConfirmPurchasePanel::settings() {
  return NXMatch3::Match3Settings::instance().Get<Settings>("confirmPurchasePanelSettings");
}

void ConfirmPurchasePanel::Show(Handle<IPurchasableItem> item, Handle<IConfirmPurchaseScreen> owner) {
  visualItem = item;
  screen = owner;
  // Must precede `DoInAnimation`, which takes the flag set here and may stop the bob that the
  // card's `Init` starts.
  ShowItem(item->purchaseDescription());
  FollowItem();
  NXUtil::UIUtil::RestrictRect(dragTarget->gameObject().rect(), constrainRect->rect());
  PlaceCard();
  NXUtil::Hide(backgroundSelected);
  NXUtil::Show(arrowTransform);
  NXUtil::Hide(trailRenderer);
  // Only after `PlaceCard`, which sets this scale to one for its measuring.
  scaleParent->SetLocalScale(settings().inAnimationZoomFrom);
  inAnimation = DoInAnimation(showTutorialHand);
  selectorAnimation = {};
}

void ConfirmPurchasePanel::ShowItem(const IPurchasableItem::Description& item) {
  showTutorialHand = item.autoSelect;
  const auto named = std::ranges::find(iconSprites, item.iconSpriteName, &NamedSprites::name);
  // An unknown name falls back to the first entry, so the list must hold at least one: `at(0)`
  // throws on an empty list.
  const NamedSprites& entry = named == iconSprites.end() ? iconSprites.at(0) : *named;
  dragButton->Init(*this, entry.iconSprite);
  dragTarget->Init(*this, entry.backgroundSprite);
  NXUtil::ChangeText(dragSourceItemNameText, item.displayName);
  NXUtil::ChangeText(dragSourcePriceText, item.price.cost);
  NXUtil::SetActive(dragSourcePriceText, item.price.cost > 1);
}

void ConfirmPurchasePanel::FollowItem() {
  dragTarget->gameObject().SetPosition(screen->TransformPSDToWorldPoint(visualItem->iconHandlePosition()));
}

void ConfirmPurchasePanel::PlaceCard() {
  const GameObject& target = dragTarget->gameObject();
  const Vec3 toCenter = centerPositionForTarget - target.localPosition();
  Vec3 side{Sign(toCenter.x), Sign(toCenter.y), 0};
  if (falloffDistanceForTarget.y > 0)
    side.y *= InverseLerp(0, falloffDistanceForTarget.y, std::abs(centerPositionForTarget.y));
  // The card is kept on the screen at its full size, however the last showing ended.
  scaleParent->SetLocalScale(Vec3{1});
  // With the target at (200, -50), the centre at zero and no falloff, the side is (-1, 1), and a
  // distance of 110 puts the card near (-78, 78).
  dragSourceRectTransform->SetLocalPosition(Normalized(side) * distanceOfSourceFromTarget);
  NXUtil::UIUtil::RestrictRect(dragSourceRectTransform->rect(), constrainRect->rect());
  // The direction goes in as the up vector, so the arrow's own up axis points from the card to the
  // target.
  arrowTransform->SetLocalRotation(
      LookRotation(axis::forward, Normalized(target.position() - dragButton->gameObject().position())));
}

bool ConfirmPurchasePanel::IsTargetIn() const { return IsTargetIn(dragButton->gameObject().position()); }

bool ConfirmPurchasePanel::IsTargetIn(Vec3 worldPosition) const {
  return dragButton->TouchesTarget(worldPosition, scaleParent->localScale().x);
}

GameObject& ConfirmPurchasePanel::dropTarget() const { return dragTarget->gameObject(); }

void ConfirmPurchasePanel::OnDragStart() {
  screen->tutorialHand().Hide();
  NXUtil::Hide(arrowTransform);
  NXUtil::Show(trailRenderer);
}

void ConfirmPurchasePanel::OnDrag() {
  const bool isInside = IsTargetIn();
  if (!isInside) {
    selectorAnimation = {};
  } else if (!backgroundSelected->activeSelf()) {
    // The highlight is still off only on the first call inside, so the animation starts once per
    // entry. This is why the test comes before `SetActive` below.
    selectorAnimation = DoSelectorAnimation();
  }
  NXUtil::SetActive(backgroundSelected, isInside);
}

void ConfirmPurchasePanel::OnDragEnd() {
  if (isLive()) ShowTutorialHandIfNeeded();
  NXUtil::Show(arrowTransform);
  NXUtil::Hide(trailRenderer);
  NXUtil::Hide(backgroundSelected);
}

void ConfirmPurchasePanel::OnButtonClick() {
  // Stays set, so the hand also returns after later drags, until the purchase is confirmed or
  // dismissed.
  showTutorialHand = true;
  ShowTutorialHandIfNeeded();
}

void ConfirmPurchasePanel::OnPurchaseConfirmed() {
  // Cleared first, so that an `OnDragEnd` arriving later does not bring the hand back.
  showTutorialHand = false;
  screen->tutorialHand().Hide();
  if (visualItem) screen->ConfirmPurchasePanelCallback_OnConfirm(*visualItem);
}

void ConfirmPurchasePanel::OnBackgroundClicked() {
  showTutorialHand = false;
  NXUtil::Hide(this);
  screen->tutorialHand().Hide();
  screen->ConfirmPurchasePanelCallback_OnClosed();
  NXSoundSystem::Play(SFXType::CancelPress);
}

void ConfirmPurchasePanel::Update() {
  if (!visualItem || !screen) return;
  FollowItem();
  inAnimation.StepOrClear();
  selectorAnimation.StepOrClear();
}

void ConfirmPurchasePanel::ShowTutorialHandIfNeeded() {
  if (!showTutorialHand) return;
  scaleParent->SetLocalScale(Vec3{1});
  NXMatch3::TutorialHandController& hand = screen->tutorialHand();
  const GameObject& space = *hand.gameObject().parent();
  hand.Show({.startLocalPosition = space.InverseTransformPoint(dragSourceRectTransform->position()),
             .endLocalPosition = space.InverseTransformPoint(dragTarget->gameObject().position()),
             .repeat = true,
             .settings = hand.tutorialHandSettings()});
}

Routine ConfirmPurchasePanel::DoInAnimation(bool showTutorial) {
  if (showTutorial) dragButton->StopAnimation();
  const Settings& tuning = settings();
  // Time is advanced before use, and the last pass lies past the end: with a duration of 0.5 and
  // frames of 0.25, the scale is set for 0.25, 0.5 and 0.75. A duration of zero still gets a pass.
  for (float time = 0; time <= tuning.inAnimationDuration;) {
    time += frame::Seconds();
    scaleParent->SetLocalScale(tuning.InAnimationScale(time));
    co_await nextFrame;
  }
  ShowTutorialHandIfNeeded();
}

Routine ConfirmPurchasePanel::DoSelectorAnimation() {
  const Settings& tuning = settings();
  for (float time = 0; time <= tuning.selectorAnimationDuration;) {
    time += frame::Seconds();
    const float grown =
        tuning.selectorAnimationCurve.Evaluate(InverseLerp(0, tuning.selectorAnimationDuration, time));
    // Unclamped, so the curve may overshoot: from 0.5, a curve value of 1.2 gives a scale of 1.1.
    selectorTransform->SetLocalScale(LerpUnclamped(tuning.selectorAnimationZoomFrom, Vec3{1}, grown));
    co_await nextFrame;
  }
}

}  // namespace rivetta
