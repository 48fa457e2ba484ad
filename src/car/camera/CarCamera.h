// The camera that orbits the car. One finger drags it and leaves it coasting, two pinch its zoom, and the
// assembly blends it into named views, during which it ignores the player.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Curve.h"
#include "engine/core/Geometry.h"
#include "engine/data/Fields.h"
#include "engine/scene/Component.h"
#include "match3/model/FloatRange.h"

namespace rivetta {

class Camera;
class CameraSetups;
class InputHandler;

class CarCamera : public Component {
 public:
  struct Settings;
  using SettingsPtr = std::shared_ptr<Settings>;

  // A view. Angles are degrees, and speeds degrees for each pixel dragged.
  struct Settings {
    std::string settingsName;
    float cameraDistance = 0;  // negative, to look at the centre from behind it
    NXMatch3::FloatRange verticalAngleRange;
    bool useHorizontalAngleRange = false;
    NXMatch3::FloatRange horizontalAngleRange;  // about the start angle
    float fov = 33;
    float startVerticalAngle = 0;
    float startHorizontalAngle = 0;
    float horizontalAngleSpeed = 0;
    float verticalAngleSpeed = 0;
    bool enableRotationCenter = false;
    Vec3 rotationCenter{};
    bool changeAnglesAtStart = false;
    RIVETTA_FIELDS(settingsName, cameraDistance, verticalAngleRange, useHorizontalAngleRange,
                   horizontalAngleRange, fov, startVerticalAngle, startHorizontalAngle, horizontalAngleSpeed,
                   verticalAngleSpeed, enableRotationCenter, rotationCenter, changeAnglesAtStart)

    Handle<GameObject> originalTransform;  // the marker that it was made from

    // The view that a camera has of a point, free to be dragged up to `maxVerticalAngle`.
    static SettingsPtr Orbiting(Vec3 center, const Camera& from, float maxVerticalAngle);

    Vec3 RotationCenter(const GameObject& cameraParent) const;
    // With the default field of view and horizontal start angle.
    SettingsPtr Clone() const;
  };

  struct InertiaSettings {
    float maxVelocity = 8;
    float dragSpeed = 1;  // how fast the coasting dies away
    float minInertia = 1;
    float affinityToNew = 0.5f;  // the weight of the latest frame's speed
    RIVETTA_FIELDS(maxVelocity, dragSpeed, minInertia, affinityToNew)

    static Vec2 GetInertia(Vec2 displace, float deltaTime) {
      return deltaTime > 0 ? displace / deltaTime : Vec2{};
    }
  };

  struct BlendSettings {
    float blendDuration = 0;
    Curve blendCurve;
    RIVETTA_FIELDS(blendDuration, blendCurve)
  };

  struct State {
    float horizontalAngle = 0;
    float verticalAngle = 0;
    float zoom = 0;  // -1, closest, to 1
  };

  Handle<Camera> camera;
  // In developer mode, holds the view at its start angles.
  bool useSettingsStartAngles = false;
  Handle<CameraSetups> cameraSetups;
  std::string mainCameraSetupName;
  SettingsPtr settings = std::make_shared<Settings>();  // used when that name finds none
  InertiaSettings inertiaSettings;
  RIVETTA_FIELDS(camera, useSettingsStartAngles, cameraSetups, mainCameraSetupName, settings, inertiaSettings)

  SettingsPtr usedSettings;
  State state;

  static const BlendSettings& blendSettings();
  // Orbiting the point of the ground that the camera looks at.
  static SettingsPtr CreateSettings(const Camera& from);

  void Init(InputHandler* handler);

  // Views

  SettingsPtr standardSettings() const;
  // Null for an unknown name.
  SettingsPtr GetCarCamera(std::string_view name) const;
  // At once.
  void SetUsedSettings(SettingsPtr view);
  void SetStandardSettings() { AnimateIntoSettings(standardSettings(), false); }
  void AnimateIntoSettings(SettingsPtr view, bool updateAngle);
  void AnimateIntoSettings(const SettingsPtr& view) {
    AnimateIntoSettings(view, view && view->changeAnglesAtStart);
  }
  bool isAnimating() const { return static_cast<bool>(animation); }

  // Steering, in pixels

  void Move(float dx, float dy);
  void ChangeZoom(float pinchDelta);
  void UpdateCameraPosition();
  bool isMoving() const;
  float fovZoomMult() const;
  float FOVWithZoom(float fov) const { return fov * fovZoomMult(); }

  // Of the rendering camera

  Vec3 ScreenToViewPortPoint(Vec3 screenPoint) const;
  Vec3 WorldToScreenPoint(Vec3 worldPoint) const;
  Ray ScreenPointToRay(Vec2 screenPoint) const;
  Vec3 cameraForward() const;
  Vec3 cameraPosition() const;

 private:
  struct InputState {
    Vec3 previousPosition{};
    bool isDown = false;
    bool isMoved = false;  // more than a hair since the press
    int touchId = 0;
    Vec2 lastPosition{};
    float totalDisplace = 0;
    Vec2 inertia{};  // pixels a second
    bool isPinch = false;
    int pinchFinger1TouchId = 0;
    int pinchFinger2TouchId = 0;
    float lastPinchScreenDistance = 0;
  };

  // What a view is, apart from its angles and zoom.
  struct Framing {
    Vec3 center{};
    float distance = 0;
    float fov = 0;
  };

  void Update() override;

  Framing FramingOf(const Settings& view) const;
  void Place(const Framing& framing);
  void TakeStartAngles();
  Routine DoAnimateIntoSettings(SettingsPtr view, bool updateAngle);

  void UpdateInputHandler();
  void StartPinch();
  void UpdatePinch();
  float pinchDistance() const;
  void UpdateDrag();
  void UpdateInertia();

  Handle<InputHandler> inputHandler;
  InputState inputState;
  Routine animation;
  Framing shown;
};

}  // namespace rivetta
