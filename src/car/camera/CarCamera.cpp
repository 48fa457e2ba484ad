/*
 * Moves a camera on an orbit around a point, by drag, pinch and inertia, and blends from one view
 * to another. The view in use gives the centre, distance, speeds and limits, while `state` holds
 * the current angles and zoom. Input changes `state`, and UpdateCameraPosition then passes the
 * view's framing to Place, which is where the camera is moved. A blend calls Place with in-between
 * framings, and Update reads no input until it is over.
 */
#include "car/camera/CarCamera.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "app/helpers/NXUtil.h"
#include "app/input/InputHandler.h"
#include "car/camera/CameraSetups.h"
#include "car/catalogue/CarsDB.h"
#include "engine/core/Frame.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"

namespace rivetta {

CarCamera::SettingsPtr CarCamera::Settings::Orbiting(Vec3 center, const Camera& from,
                                                     float maxVerticalAngle) {
  constexpr float degreesPerPixel = 0.2f;
  const Vec3 toCenter = center - from.gameObject().position();
  const auto view = std::make_shared<Settings>();
  view->enableRotationCenter = view->changeAnglesAtStart = true;
  view->rotationCenter = center;
  // The distance is negative because Place measures it along the orbit's forward axis, and the
  // camera sits behind the centre. A camera at (0, 3, -4) looking at the origin gets -5 here, and
  // a vertical start angle of asin(0.6), about 37 degrees.
  view->cameraDistance = -glm::length(toCenter);
  view->horizontalAngleSpeed = view->verticalAngleSpeed = degreesPerPixel;
  view->verticalAngleRange = {0, maxVerticalAngle};
  // Rounding can push the value just past 1, where asin would return NaN.
  view->startVerticalAngle = std::asin(Clamp(-Normalized(toCenter).y, -1.0f, 1.0f)) * radiansToDegrees;
  view->startHorizontalAngle = SignedAngle(axis::forward, {toCenter.x, 0, toCenter.z}, axis::up);
  view->fov = from.fieldOfView;
  return view;
}

Vec3 CarCamera::Settings::RotationCenter(const GameObject& cameraParent) const {
  return enableRotationCenter ? rotationCenter : cameraParent.position();
}

CarCamera::SettingsPtr CarCamera::Settings::Clone() const {
  const auto copy = std::make_shared<Settings>(*this);
  // A clone does not keep everything: the field of view goes back to its default and the
  // horizontal start angle to 0.
  copy->fov = Settings{}.fov;
  copy->startHorizontalAngle = 0;
  return copy;
}

const CarCamera::BlendSettings& CarCamera::blendSettings() {
  static const BlendSettings defaults;
  return CarsDB::instance() ? CarsDB::instance()->blendSettings : defaults;
}

CarCamera::SettingsPtr CarCamera::CreateSettings(const Camera& from) {
  constexpr float distanceWithoutGround = 3;
  const Ray gaze = from.ScreenPointToRay(screen::size / 2.0f);
  // The orbit's centre is where the middle of the screen meets the ground plane through the
  // origin. A gaze that misses the ground gets a centre 3 units ahead.
  const float distance = gaze.DistanceToPlane({}, axis::up).value_or(distanceWithoutGround);
  return Settings::Orbiting(gaze.PointAt(distance), from, 90);
}

void CarCamera::Init(InputHandler* handler) {
  inputHandler = handler;
  SetUsedSettings(standardSettings());
}

// The named view goes first, and `settings` stands in when the name is empty or unknown.
CarCamera::SettingsPtr CarCamera::standardSettings() const {
  const SettingsPtr named = mainCameraSetupName.empty() ? nullptr : GetCarCamera(mainCameraSetupName);
  return named ? named : settings;
}

CarCamera::SettingsPtr CarCamera::GetCarCamera(std::string_view name) const {
  return cameraSetups ? cameraSetups->GetCarCamera(name) : nullptr;
}

// A jump: it ends any blend and coasting and takes the view's start angles, but leaves the zoom as
// it was. With a null view the camera stays where it is.
void CarCamera::SetUsedSettings(SettingsPtr view) {
  usedSettings = std::move(view);
  inputState.inertia = {};
  animation = {};
  TakeStartAngles();
  UpdateCameraPosition();
}

void CarCamera::TakeStartAngles() {
  if (!usedSettings) return;
  state.horizontalAngle = usedSettings->startHorizontalAngle;
  state.verticalAngle = usedSettings->startVerticalAngle;
}

void CarCamera::AnimateIntoSettings(SettingsPtr view, bool updateAngle) {
  if (!view) return;
  // Without a view in use there is nothing to blend from, so the first one is taken at once.
  if (!usedSettings) return SetUsedSettings(std::move(view));
  inputState.inertia = {};
  animation = DoAnimateIntoSettings(std::move(view), updateAngle);
  animation.StepOrClear();
}

// It starts from what is on show, which is also right when it replaces another blend.
Routine CarCamera::DoAnimateIntoSettings(SettingsPtr view, bool updateAngle) {
  const BlendSettings& blend = blendSettings();
  // `shown` is what Place was last given, so a blend cut short goes on from its halfway framing
  // and not from either view.
  const Framing from = shown, to = FramingOf(*view);
  const State start = state;
  for (float time = 0; time <= blend.blendDuration;) {
    time += frame::Seconds();
    const float k = blend.blendCurve.Evaluate(InverseLerp(0, blend.blendDuration, time));
    // The zoom fades out whether or not the angles follow, so the new view ends up unzoomed.
    state.zoom = Lerp(start.zoom, 0, k);
    if (updateAngle) {
      state.horizontalAngle = LerpAngle(start.horizontalAngle, view->startHorizontalAngle, k);
      state.verticalAngle = LerpAngle(start.verticalAngle, view->startVerticalAngle, k);
    }
    Place({Lerp(from.center, to.center, k), Lerp(from.distance, to.distance, k), Lerp(from.fov, to.fov, k)});
    co_await nextFrame;
  }
  // Until now the old view was still the one in use. From here on, drags follow the new view's
  // speeds and limits.
  usedSettings = view;
  UpdateCameraPosition();
}

CarCamera::Framing CarCamera::FramingOf(const Settings& view) const {
  return {view.RotationCenter(gameObject()), view.cameraDistance, view.fov};
}

void CarCamera::UpdateCameraPosition() {
  if (usedSettings) Place(FramingOf(*usedSettings));
}

void CarCamera::Place(const Framing& framing) {
  // The framing is stored with its field of view before zoom. A blend that starts from it
  // therefore does not count the zoom twice.
  shown = framing;
  if (!camera) return;
  // The tilt is applied first and the turn about the vertical axis second, so the tilt stays level
  // with the ground at every horizontal angle.
  const Quat orbit = AngleAxis(state.horizontalAngle, axis::up) * AngleAxis(state.verticalAngle, axis::right);
  camera->gameObject().SetPosition(framing.center + orbit * Vec3(0, 0, framing.distance));
  camera->gameObject().LookAt(framing.center);
  camera->fieldOfView = FOVWithZoom(framing.fov);
}

void CarCamera::Move(float dx, float dy) {
  if (!usedSettings) return;
  const Settings& view = *usedSettings;
  state.horizontalAngle += view.horizontalAngleSpeed * dx;
  if (view.useHorizontalAngleRange) {
    const float middle = NXUtil::Clamp0360(view.startHorizontalAngle);
    state.horizontalAngle =
        Clamp(NXUtil::Clamp0360(state.horizontalAngle), middle + view.horizontalAngleRange.min,
              middle + view.horizontalAngleRange.max);
  }
  // At 0.2 degrees per pixel, a dy of 100 lowers the angle by 20, as far as the range allows.
  state.verticalAngle = Clamp(state.verticalAngle - view.verticalAngleSpeed * dy, view.verticalAngleRange.min,
                              view.verticalAngleRange.max);
  UpdateCameraPosition();
}

void CarCamera::ChangeZoom(float pinchDelta) {
  constexpr float pixelsToFullZoom = 200;
  state.zoom = Clamp(state.zoom + pinchDelta / pixelsToFullZoom, -1.0f, 1.0f);
  UpdateCameraPosition();
}

// A zoom of -1 narrows the field of view to 0.4 of the view's own and 1 widens it to 1.2. Halfway
// in, at -0.5, the factor is 0.7.
float CarCamera::fovZoomMult() const { return Lerp(1, state.zoom < 0 ? 0.4f : 1.2f, std::abs(state.zoom)); }

bool CarCamera::isMoving() const {
  // The displacement adds up the whole path of the finger, so going back and forth counts too,
  // while the slight shake of a tap stays under the limit.
  return (inputState.isDown && inputState.totalDisplace > 2) || glm::length(inputState.inertia) > 200;
}

Vec3 CarCamera::ScreenToViewPortPoint(Vec3 screenPoint) const {
  return camera ? camera->ScreenToViewportPoint(screenPoint) : Vec3{};
}

Vec3 CarCamera::WorldToScreenPoint(Vec3 worldPoint) const {
  return camera ? camera->WorldToScreenPoint(worldPoint) : Vec3{};
}

Ray CarCamera::ScreenPointToRay(Vec2 screenPoint) const {
  return camera ? camera->ScreenPointToRay(screenPoint) : Ray{};
}

Vec3 CarCamera::cameraForward() const { return (camera ? camera->gameObject() : gameObject()).forward(); }

Vec3 CarCamera::cameraPosition() const { return (camera ? camera->gameObject() : gameObject()).position(); }

void CarCamera::Update() {
  if (animation) {
    animation.StepOrClear();
    return;
  }
  UpdateInputHandler();
  if (!Platform::current().isDeveloperMode()) return;
  if (useSettingsStartAngles) TakeStartAngles();
  // In developer mode the camera is placed again on each update, so a change to the view's values
  // shows without a drag.
  UpdateCameraPosition();
}

// A pinch under way goes first, and a second finger is looked for before the drag goes on, so it
// turns a drag into a pinch.
void CarCamera::UpdateInputHandler() {
  if (!inputHandler) return;
  if (inputState.isPinch) return UpdatePinch();
  if (inputHandler->NumberOfPointersDown() >= 2) return StartPinch();
  if (inputState.isDown) return UpdateDrag();

  const InputHandler::PointerData* finger = inputHandler->FirstDownPointer();
  if (!finger) return UpdateInertia();
  // Replacing the whole state stops any coasting and sets the displacement to zero. Movement
  // counts from the next update.
  inputState = {.isDown = true, .touchId = finger->pointerId, .lastPosition = finger->position};
}

void CarCamera::StartPinch() {
  const auto& fingers = inputHandler->DownPointers();
  inputState.inertia = {};
  inputState.isDown = inputState.isPinch = true;
  inputState.pinchFinger1TouchId = fingers[0]->pointerId;
  inputState.pinchFinger2TouchId = fingers[1]->pointerId;
  // This needs both finger ids, which pinchDistance reads.
  inputState.lastPinchScreenDistance = pinchDistance();
}

void CarCamera::UpdatePinch() {
  if (inputHandler->IsUp(inputState.pinchFinger1TouchId) ||
      inputHandler->IsUp(inputState.pinchFinger2TouchId)) {
    // A finger that stays down starts a drag of its own, from where it is now.
    inputState.isPinch = inputState.isDown = false;
    return;
  }
  const float distance = pinchDistance();
  // The old distance minus the new one: fingers that spread from 300 to 400 pixels give -100,
  // which ChangeZoom turns into -0.5, a closer view.
  ChangeZoom(std::exchange(inputState.lastPinchScreenDistance, distance) - distance);
}

float CarCamera::pinchDistance() const {
  return glm::distance(inputHandler->Position(inputState.pinchFinger1TouchId),
                       inputHandler->Position(inputState.pinchFinger2TouchId));
}

void CarCamera::UpdateDrag() {
  inputState.isDown = inputHandler->IsDown(inputState.touchId);
  // On release the inertia is kept, and UpdateInertia takes over from the next update if no finger
  // is down.
  if (!inputState.isDown) return;
  const Vec2 position = inputHandler->Position(inputState.touchId);
  const Vec2 delta = position - std::exchange(inputState.lastPosition, position);
  if (glm::length(delta) > std::numeric_limits<float>::epsilon()) inputState.isMoved = true;
  inputState.totalDisplace += glm::length(delta);
  // The inertia moves towards the latest speed by a share instead of taking it over, so one uneven
  // frame does not decide how the camera coasts.
  inputState.inertia = Lerp(inputState.inertia, InertiaSettings::GetInertia(delta, frame::UnscaledSeconds()),
                            inertiaSettings.affinityToNew);
  Move(delta.x, delta.y);
}

void CarCamera::UpdateInertia() {
  const float seconds = frame::UnscaledSeconds();
  // With a dragSpeed of 5 and a frame of 0.02 seconds the share is 0.2: an inertia of 500 falls to
  // 400, and the camera moves by 8 pixels.
  inputState.inertia = Lerp(inputState.inertia, Vec2{}, 2 * seconds * inertiaSettings.dragSpeed);
  // This runs even when the inertia is zero, and so keeps the camera placed around a centre that
  // moves.
  Move(inputState.inertia.x * seconds, inputState.inertia.y * seconds);
}

}  // namespace rivetta
