// A round button that floats over a point of the car. It shows while that point faces the camera, fades while
// the camera moves, and can hold up a short message. The screen pools these, and says what each is for.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "car/model/CarSubPartInfo.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace rivetta {

class AlphaGroup;
class AssembleCarScreen;
class CarModelCustomization;
class CarModelPart;
class CarModelSubpart;
class Image;
class Label;
class VariantGroup;

class CarVariantInteractionButton : public Component {
 public:
  using InfoBox = CarSubPartInfo::InfoBoxDescription;

  struct InitParams {
    Handle<AssembleCarScreen> screen{};
    // It follows the object, or else stays at the position.
    Handle<GameObject> transformPositionToAttachTo{};
    Vec3 positionToAttachTo{};
    Handle<GameObject> forwardTransform{};
    Vec3 forwardDirection{};  // in the world, out of the car
    float toleranceAngle = 0;
    bool alwaysShow = false;
    bool stopSound = false;

    Handle<VariantGroup> variantGroup{};
    SpritePtr onSprite{}, offSprite{};
    Handle<CarModelSubpart> subpart{};
    std::optional<InfoBox> infoBox{};
    Handle<CarModelPart> carModelPart{};
    Handle<PartHinge> hinge{};
    Handle<CarModelCustomization> customization{};

    // It has `minScale` up to `minDistance`, and shrinks beyond.
    bool changeButtonScale = false;
    float minScale = 0;
    float minDistance = 0;
    std::function<void(CarVariantInteractionButton&)> onClick{};

    bool isVisible() const;
    bool isOn() const;
    bool playSound() const { return !stopSound; }
  };

  Handle<GameObject> buyButtonContanier;
  Handle<AlphaGroup> buttonCanvas;
  Handle<Image> spriteImage;
  Handle<GameObject> defaultImage;
  Handle<GameObject> taskStyle;  // makes a repair stand out from the toys
  Handle<GameObject> messageTransform;
  Handle<Label> messageLabel;

  void Init(InitParams params);
  // Until the next `Init`.
  void HideButton();
  void ButtonCallback_OnClick();

  void ShowMessage(std::string message, float duration);
  void HideMessageInstant();
  bool isMessageShown() const { return isMessageShown_; }

  AssembleCarScreen* screen() const { return initParams.screen; }
  CarModelCustomization* customization() const { return initParams.customization; }
  const std::optional<InfoBox>& infoBox() const { return initParams.infoBox; }
  CarModelPart* carModelPart() const { return initParams.carModelPart; }
  CarModelSubpart* subpart() const { return initParams.subpart; }
  PartHinge* hinge() const { return initParams.hinge; }
  VariantGroup* variantGroup() const { return initParams.variantGroup; }
  Vec3 positionToAttachTo() const;
  float distanceFromCamera() const;

 private:
  void Update() override;
  // Late, since the camera moves after the screen's update.
  void LateUpdate() override { SetPositionOfBuyButton(); }
  void SetPositionOfBuyButton();
  float ScaleAtDistance() const;
  Routine DoShowMessage(float duration);

  InitParams initParams;
  bool shouldBeActive = false;
  bool isMessageShown_ = false;
  Routine clickAnimation;
  Routine messageAction;
};

}  // namespace rivetta
