/*
 * Keeps a button over a point of the car, drawn from whatever InitParams the screen last gave it.
 * Init makes a pooled button ready again, and LateUpdate then places, scales, shows and fades it
 * each frame. Clicks and messages run as routines that Update steps, apart from the placing: the
 * click scales the canvas, while distance scales its container, so neither overwrites the other.
 */
#include "car/screen/CarVariantInteractionButton.h"

#include <cmath>
#include <utility>

#include "app/helpers/NXUtil.h"
#include "app/math/EasingManager.h"
#include "app/sound/NXSoundSystem.h"
#include "car/hinges/PartHinge.h"
#include "car/screen/AssembleCarScreen.h"
#include "engine/core/Frame.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Image.h"

namespace rivetta {

namespace {

// Time may run past the duration, where the progress is held at its end, so the last step lands on
// the final scale. The unclamped blend lets elastic easing swing beyond it on the way.
Routine ScaleFromTo(GameObject& object, float from, float to, float duration, EasingEquation easing) {
  for (float time = 0; time <= duration;) {
    time += frame::Seconds();
    const float progress = EasingManager::GetEaseProgress(easing, InverseLerp(0, duration, time));
    object.SetLocalScale(Vec3(LerpUnclamped(from, to, progress)));
    co_await nextFrame;
  }
}

}  // namespace

// A button without a hinge counts as visible but never as on, so it shows its off sprite.
bool CarVariantInteractionButton::InitParams::isVisible() const { return !hinge || hinge->isVisible(); }

bool CarVariantInteractionButton::InitParams::isOn() const { return hinge && hinge->isOn(); }

// Whatever the last use left behind is cleared: the click's scale and a message still running. The
// button is placed at once rather than in the next LateUpdate.
void CarVariantInteractionButton::Init(InitParams params) {
  shouldBeActive = true;
  initParams = std::move(params);
  NXUtil::SetActive(taskStyle, carModelPart() != nullptr);
  SetPositionOfBuyButton();
  NXUtil::SetScale(buttonCanvas, Vec3(1));
  clickAnimation = {};
  HideMessageInstant();
}

void CarVariantInteractionButton::HideButton() {
  shouldBeActive = false;
  NXUtil::Hide(buyButtonContanier);
}

void CarVariantInteractionButton::ButtonCallback_OnClick() {
  if (initParams.playSound()) NXSoundSystem::Play(SFXType::ButtonPress);
  Call(initParams.onClick, *this);
  // Started after the callback, because a callback that calls Init on this button would clear the
  // animation.
  clickAnimation = ScaleFromTo(buttonCanvas->gameObject(), 1.5f, 1, 0.5f, EasingEquation::ElasticEaseOut);
}

// A new message replaces one still in progress. The duration covers only the time at full size: 2
// seconds make about 3 with the 0.75 of growing and 0.25 of shrinking.
void CarVariantInteractionButton::ShowMessage(std::string message, float duration) {
  isMessageShown_ = true;
  NXUtil::ChangeText(messageLabel, message);
  NXUtil::Show(messageTransform);
  messageAction = DoShowMessage(duration);
  messageAction.Step();
}

Routine CarVariantInteractionButton::DoShowMessage(float duration) {
  Routine scaling = ScaleFromTo(*messageTransform, 0, 1, 0.75f, EasingEquation::ElasticEaseOut);
  co_await scaling;
  for (float time = 0; time <= duration;) {
    time += frame::Seconds();
    co_await nextFrame;
  }
  scaling = ScaleFromTo(*messageTransform, 1, 0, 0.25f, EasingEquation::CubicEaseIn);
  co_await scaling;
  HideMessageInstant();
}

void CarVariantInteractionButton::HideMessageInstant() {
  NXUtil::Hide(messageTransform);
  messageAction = {};
  isMessageShown_ = false;
}

Vec3 CarVariantInteractionButton::positionToAttachTo() const {
  const GameObject* anchor = initParams.transformPositionToAttachTo;
  return anchor ? anchor->position() : initParams.positionToAttachTo;
}

float CarVariantInteractionButton::distanceFromCamera() const {
  return screen()->DistanceFromCamera(positionToAttachTo());
}

void CarVariantInteractionButton::Update() {
  messageAction.StepOrClear();
  clickAnimation.StepOrClear();
}

void CarVariantInteractionButton::SetPositionOfBuyButton() {
  constexpr float alphaWhileTurning = 0.1f;
  constexpr float fadeRate = 5;
  // Before the first Init there is no screen to place the button on.
  if (!screen()) return;

  const Vec2 spot = screen()->TransformWorldCarPointToLocalUIPosition(positionToAttachTo());
  buyButtonContanier->SetLocalPosition({spot, 0});
  buyButtonContanier->SetLocalScale(Vec3(ScaleAtDistance()));
  const bool isInSight = initParams.alwaysShow ||
                         screen()->IsFacingCamera(initParams.forwardDirection, initParams.toleranceAngle);
  // All three have to hold: the point is in sight or always shown, HideButton has not been called
  // since Init, and the hinge, if there is one, is visible.
  NXUtil::SetActive(buyButtonContanier, isInSight && shouldBeActive && initParams.isVisible());

  const SpritePtr& sprite = initParams.isOn() ? initParams.onSprite : initParams.offSprite;
  NXUtil::SetSprite(spriteImage, sprite);
  NXUtil::SetActive(spriteImage, sprite != nullptr);
  NXUtil::SetActive(defaultImage, sprite == nullptr);

  const float alpha = screen()->IsCameraMoving() ? alphaWhileTurning : 1;
  // Each frame closes part of the gap. At 0.02 seconds that is a tenth, so a full alpha heading
  // for 0.1 goes to 0.91 first.
  buttonCanvas->SetAlpha(Lerp(buttonCanvas->alpha(), alpha, frame::Seconds() * fadeRate));
}

float CarVariantInteractionButton::ScaleAtDistance() const {
  if (!initParams.changeButtonScale) return 1;
  const float distance = std::abs(distanceFromCamera());
  const bool isNear = distance <= initParams.minDistance || distance == 0;
  // Beyond the minimum distance the scale falls in proportion: with a scale of 1 up to distance 4,
  // a button at 8 has 0.5.
  return isNear ? initParams.minScale : initParams.minScale * initParams.minDistance / distance;
}

}  // namespace rivetta
