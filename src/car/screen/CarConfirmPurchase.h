// Puts a piece on the car, or takes one off, by a gesture: a button beside a point of the car is dragged onto
// it. It belongs to the car screen, shows itself, and hides before it reports either outcome.
#pragma once

#include <functional>
#include <string>

#include "app/sound/SFXType.h"
#include "engine/core/Signal.h"
#include "meta/drag/DragButton.h"

namespace rivetta {

class AssembleCarScreen;
class CarDragButton;
class CarDragTarget;
class CarModelPart;
class InputHandler;
class Label;

class CarConfirmPurchase : public Component, public IDragPanel {
 public:
  struct InitArguments {
    Handle<AssembleCarScreen> screen{};
    std::string displayName{};
    Vec3 buttonHandlePosition{};     // where on the car the target goes
    Handle<CarModelPart> carPart{};  // only handed back
    bool showBackground = false;     // a tap anywhere cancels
    Action onCancel{};
    Action onDrag{};
    std::function<void(const InitArguments&)> onSuccess{};
    // The button lies on the diagonal that is nearest to the direction handle.
    bool updateDirection = false;
    // Anywhere beyond the target counts as on it.
    bool useDistanceToFindIfInside = false;
    // The button lies straight towards the direction handle.
    bool exactPosition = false;
    // The button lies on the direction handle, and the target gives way.
    bool reverse = false;
    // It confirms during the drag, with no more than `minDistance` of the way left.
    bool useMinDistanceToConfirm = false;
    float minDistance = 0;
    Handle<InputHandler> inputHandler{};  // its click cancels
    Vec3 directionHandlePosition{};
    SFXType soundFxType = SFXType::ButtonPress;
  };

  float distanceOfSourceFromTarget = 110;
  Handle<GameObject> backgroundClickArea;
  Handle<CarDragButton> dragButton;
  Handle<CarDragTarget> dragTarget;
  Handle<Label> dragSourceItemNameText;
  Handle<GameObject> arrowTransform;
  Handle<GameObject> dragSourceRectTransform;  // the button's home, beneath the target
  Handle<GameObject> scaleParent;
  Handle<GameObject> backgroundSelected;
  Handle<Trail> trailRenderer;
  Handle<AssembleCarScreen> screen;
  // Laid out with the widget, which leaves them alone.
  Handle<Label> dragSourcePriceText;
  Handle<GameObject> constrainRect;
  Handle<GameObject> selectorTransform;
  Routine selectorAnimation;

  void Show(InitArguments arguments);
  SFXType currentSfxType() const { return initArguments.soundFxType; }

  // The share of the way that is left: 1 at the button's home and behind it, 0 at the target and beyond.
  float DistancePercent() const;
  float DistancePercent(Vec3 worldPosition) const;
  bool IsTargetIn() const;
  bool IsTargetIn(Vec3 worldPosition) const;

  // From the button, the target and the background.
  GameObject& dropTarget() const override;
  void OnDragStart() override;
  void OnDrag() override;
  void OnDragEnd() override;
  void OnPurchaseConfirmed();
  void OnBackgroundClicked();

 private:
  void Update() override;
  void OnDisable() override { StopListening(); }
  void StopListening();
  void UpdatePositionAndDirection();
  void PlaceSource(Vec2 direction);
  Routine DoInAnimation();

  InitArguments initArguments;
  Routine inAnimation;
  bool isDraging = false;
};

}  // namespace rivetta
