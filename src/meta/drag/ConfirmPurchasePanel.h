// Buying by a gesture: a card with a name and a price is dragged onto the object. A tap beside it cancels,
// and a tap on the card has the hand show how. It only reports the outcome; its screen checks the wallet and
// pays. It is part of that screen, which activates it before `Show` and hides it on a confirmation.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/data/Fields.h"
#include "engine/scene/Component.h"
#include "meta/drag/DragButton.h"
#include "meta/wallet/CurrencyType.h"

namespace rivetta {

namespace NXMatch3 {
class TutorialHandController;
}

class DragTarget;
class Label;
class Trail;
struct Sprite;

// The buy marker of an object.
class IPurchasableItem {
 public:
  struct Description {
    std::string displayName;
    std::string iconSpriteName;
    SingleCurrencyPrice price;
    bool autoSelect = false;  // the hand shows at once
  };

  virtual ~IPurchasableItem() = default;
  virtual Description purchaseDescription() const = 0;
  // In the coordinates of the room's layout.
  virtual Vec2 iconHandlePosition() const = 0;
};

class IConfirmPurchaseScreen {
 public:
  virtual ~IConfirmPurchaseScreen() = default;
  virtual Vec3 TransformPSDToWorldPoint(Vec2 point) const = 0;
  virtual NXMatch3::TutorialHandController& tutorialHand() const = 0;
  virtual void ConfirmPurchasePanelCallback_OnConfirm(IPurchasableItem& visualItem) = 0;
  virtual void ConfirmPurchasePanelCallback_OnClosed() = 0;
};

class ConfirmPurchasePanel : public Component, public IDragPanel {
 public:
  struct NamedSprites {
    std::string name;
    std::shared_ptr<const Sprite> iconSprite;
    std::shared_ptr<const Sprite> backgroundSprite;
  };

  struct Settings {
    // The room's zoom towards the object.
    Curve curve;
    float zoomInDuration = 1;
    float zoomInFactor = 1.5f;
    float moveTowardsFactor = 0.1f;
    float zoomOutDuration = 0.5f;
    Curve outCurve;

    float inAnimationDuration = 0;
    Vec3 inAnimationZoomFrom{0};
    Vec3 inAnimationZoomTo{0};
    Curve inAnimationzoomAnimationCurve;
    float selectorAnimationDuration = 0;
    Vec3 selectorAnimationZoomFrom{0};
    Curve selectorAnimationCurve;
    RIVETTA_FIELDS(curve, zoomInDuration, zoomInFactor, moveTowardsFactor, zoomOutDuration, outCurve,
                   inAnimationDuration, inAnimationZoomFrom, inAnimationZoomTo, inAnimationzoomAnimationCurve,
                   selectorAnimationDuration, selectorAnimationZoomFrom, selectorAnimationCurve)

    Vec3 InAnimationScale(float time) const {
      const float grown = inAnimationzoomAnimationCurve.Evaluate(InverseLerp(0, inAnimationDuration, time));
      return LerpUnclamped(inAnimationZoomFrom, inAnimationZoomTo, grown);
    }
  };

  static const Settings& settings();

  float distanceOfSourceFromTarget = 110;
  // The card lies on the side of the target that faces this point.
  Vec3 centerPositionForTarget{0};
  Vec3 falloffDistanceForTarget{0};
  Handle<DragButton> dragButton;
  Handle<DragTarget> dragTarget;
  Handle<Label> dragSourceItemNameText;
  Handle<Label> dragSourcePriceText;
  Handle<GameObject> arrowTransform;
  Handle<GameObject> constrainRect;
  Handle<GameObject> dragSourceRectTransform;  // the card's home, beneath the target
  Handle<GameObject> scaleParent;
  std::vector<NamedSprites> iconSprites;  // the first serves any other name
  Handle<GameObject> backgroundSelected;
  Handle<Trail> trailRenderer;
  Handle<GameObject> selectorTransform;

  void Show(Handle<IPurchasableItem> item, Handle<IConfirmPurchaseScreen> owner);
  bool IsTargetIn() const;
  bool IsTargetIn(Vec3 worldPosition) const;

  // From the card, the target and the background.
  GameObject& dropTarget() const override;
  void OnDragStart() override;
  void OnDrag() override;
  void OnDragEnd() override;
  void OnButtonClick() override;
  void OnPurchaseConfirmed();
  void OnBackgroundClicked();

 private:
  void Update() override;
  void ShowItem(const IPurchasableItem::Description& item);
  void FollowItem();
  void PlaceCard();
  void ShowTutorialHandIfNeeded();
  Routine DoInAnimation(bool showTutorial);
  Routine DoSelectorAnimation();

  Handle<IPurchasableItem> visualItem;
  Handle<IConfirmPurchaseScreen> screen;
  Routine inAnimation;
  Routine selectorAnimation;
  bool showTutorialHand = false;
};

}  // namespace rivetta
