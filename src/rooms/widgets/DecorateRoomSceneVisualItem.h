// The marker of one room object. Every object has one, but only that of an object for sale shows its buy
// button, which pops up, bobs and follows the object through any zoom.
#pragma once

#include <vector>

#include "app/helpers/ComponentPool.h"
#include "engine/core/Curve.h"
#include "engine/scene/Component.h"
#include "meta/drag/ConfirmPurchasePanel.h"

namespace rivetta {

class DecorateRoomScreen;
class Image;
class Label;
class VisualObjectBehaviour;

class DecorateRoomSceneVisualItem : public Component, public IPurchasableItem {
 public:
  struct Settings {
    float durationOfPop = 0;
    Vec3 startScale{0};
    Curve popCurve;
    float delayPerIndex = 0.05f;
    float loopDuration = 0;   // from rest to the peak
    Vec3 loopOffset{0};       // at the peak
    Vec3 loopScaleOffset{0};  // the whole scale at the peak
    Curve loopCurve;          // of seconds
    RIVETTA_FIELDS(durationOfPop, startScale, popCurve, delayPerIndex, loopDuration, loopOffset,
                   loopScaleOffset, loopCurve)
  };

  static const Settings& settings();

  ComponentPool markersPool;  // only its template is used: that of the object's outlines
  Handle<GameObject> buyButtonContanier;
  Handle<GameObject> animationTransform, animationOffsetTransform;
  Handle<Image> icon;
  Handle<Label> priceLabel;
  std::vector<Handle<GameObject>> widgetsToHide;
  Handle<VisualObjectBehaviour> visualObjectBehaviour;
  int index = 0;  // the order in which it pops up among those of the refresh

  // Also brings the object's look up to date. Markers pop up in the order of their indices.
  void Init(VisualObjectBehaviour& object, DecorateRoomScreen& owner, int index, float delay);
  void HideButton();
  void ShowMarkers();
  void ButtonCallback_OnBuyButton();

  Description purchaseDescription() const override;
  Vec2 iconHandlePosition() const override;

 private:
  void Update() override;

  bool isForSale() const;
  void SetPositionOfBuyButton();
  Routine DoAnimation(float delay);

  Handle<DecorateRoomScreen> screen;
  Routine animationRoutine;
};

}  // namespace rivetta
