/*
 * Supplies the steps from which screwing in and unscrewing are built. TakeNuts fills the states
 * that the other steps read, and the subclass then sets each start and end before ShowNut. For a
 * nut turned by hand, AimCamera chooses the tool's idle distance, StartTool starts a count of held
 * time, ShowDrill fixes the drill's rotation, and PlaceDrill uses both on every frame.
 */
#include "car/nuts/NutSequence.h"

#include <cmath>

#include "app/helpers/NXUtil.h"
#include "car/assembly/Cues.h"
#include "car/assembly/Workbench.h"
#include "car/camera/CarCamera.h"
#include "car/model/CarModel.h"
#include "car/model/CarModelSubpart.h"
#include "car/nuts/CarNut.h"
#include "car/nuts/NutDefinition.h"
#include "car/tools/DrillModel.h"
#include "car/tools/ScrewdriverTool.h"
#include "engine/core/Frame.h"
#include "engine/render/Screen.h"

namespace rivetta {
namespace {

constexpr float usualToolDistance = 0.8f;

void AimAtNut(CarCamera::Settings& view, const NutDefinition::Definition& definition, Vec3 nut,
              Vec3 direction) {
  view.enableRotationCenter = view.changeAnglesAtStart = true;
  view.rotationCenter = nut;
  view.cameraDistance = -std::abs(definition.cameraDistance);
  // The view's horizontal angle is measured about the world's up axis, from the given direction to
  // world forward; the marker's offset is added to that.
  view.startHorizontalAngle = SignedAngle(direction, axis::forward, axis::up) + definition.angleOffset.x;
  view.startVerticalAngle = definition.angleOffset.y;
  view.fov = definition.fov;
}

}  // namespace

// The offset is zero when offsetting is off, so the sums that use it need no check of their own.
// It reads the member `info`, which must therefore stay declared before it.
NutSequence::NutSequence(CarModelSubpart& subpart, Workbench& screen)
    : subpart(subpart),
      screen(screen),
      info(subpart.subpartInfo),
      piece(subpart.gameObject()),
      pool(subpart.model().nuts),
      tool(*screen.screwdriverTool),
      nutOffset(info.useNutOffseting ? info.offsetDirection() * info.nutOffset : Vec3{}) {}

Vec2 NutSequence::idleScreenPoint() {
  return {0.7f * rivetta::screen::width, 0.5f * rivetta::screen::height};
}

// The state is taken by value, so the routine doesn't depend on the list it came from. The nut is
// checked on each frame because it may be gone by the time the routine resumes.
Routine CarModelSubpart::RotateInSingleNut(Handle<CarNut> nut, NutState state, float duration, float delay) {
  for (float time = 0; time < duration + delay;) {
    time += frame::Seconds();
    // With a duration of 1 and a delay of 0.5, the nut is halfway at 1 second and home at 1.5.
    if (nut) nut->SetRotateIn(state.start, state.end, InverseLerp(0, duration, time - delay));
    co_await nextFrame;
  }
  // Frame times seldom add up exactly, so the end pose is set outright. This also covers a total
  // time of zero, when the loop never runs.
  if (nut) nut->SetRotateIn(state.start, state.end, 1);
}

void NutSequence::TakeNuts() {
  pool.Clear();
  NXUtil::Hide(subpart.nutTransforms);
  for (GameObject* point : subpart.nutTransforms) {
    // A point for which the pool has no nut gets no state, so nutCount() can be lower than the
    // number of points, and the states' nuts start out non-null.
    if (CarNut* nut = pool.NextNut()) states.push_back({.nutTransform = point, .carNut = nut});
  }
}

void NutSequence::ShowNut(const NutState& state, Quat rotation) const {
  CarNut& nut = *state.carNut;
  // Init comes first because it resets the turn and the outline and records the scale that
  // SetScale multiplies. The nut is activated last, once its pose is complete.
  nut.Init();
  nut.gameObject().SetPosition(state.start);
  nut.SetRotation(rotation);
  nut.SetScale(info.nutScale);
  nut.gameObject().SetActive(true);
}

bool NutSequence::TurnsByItself(int index) const {
  // With autoshow beginning after index 1, nuts 0 and 1 are turned by hand and nut 2 is the first
  // to turn by itself.
  return info.autoShowNuts && info.nutIndexAfterAutoshowBegins < index;
}

Vec3 NutSequence::WayOut(const NutState& state) const {
  return info.useForwardNutRotationForOffset ? state.nutTransform->forward() : info.offsetDirection();
}

float NutSequence::Progress(int index, float n) const {
  // Each nut counts for an equal part: with 4 nuts, index 1 at n = 0.5 gives 1.5 / 4 = 0.375.
  return Clamp01((static_cast<float>(index) + n) / static_cast<float>(nutCount()));
}

void NutSequence::AimCamera(const NutState& state) {
  const auto* marker = state.nutTransform->GetComponent<NutDefinition>();
  // Set before the early return, as PlaceDrill needs a distance for nuts without a marker too.
  toolDistanceFromCamera = marker ? marker->definition.toolDistanceFromCamera : usualToolDistance;
  CarCamera* camera = cues::CameraOf(screen);
  if (!marker || !camera) return;

  auto view = camera->GetCarCamera(marker->definition.cameraPosition);
  if (marker->definition.useCustomCameraSettings) {
    // Copied, because AimAtNut writes into the view and the standard settings must keep their
    // values.
    if (!view) view = camera->standardSettings()->Clone();
    const Vec3 direction = info.useForwardNutRotationForOffset ? -WayOut(state) : WayOut(state);
    AimAtNut(*view, marker->definition, state.nutTransform->position(), direction);
  }
  if (view) camera->AnimateIntoSettings(view);
}

bool NutSequence::IsCameraMoving() const {
  const CarCamera* camera = cues::CameraOf(screen);
  return camera && camera->isAnimating();
}

std::shared_ptr<const float> NutSequence::StartTool(Action onPress) {
  // Shared between the tool's callback, which adds to it, and the caller, which reads it. Each
  // StartTool begins a new count from zero.
  const auto heldTime = std::make_shared<float>(0);
  const auto hold = [heldTime, onPress](auto) {
    *heldTime += frame::Seconds();
    Call(onPress);
  };
  tool.Init({.onPress = hold, .inputHandler = screen.inputHandler, .soundType = LoopSFXType::Drill});
  return heldTime;
}

DrillModel* NutSequence::drill() const { return tool.GetDrillModel(*screen.scene()); }

void NutSequence::ShowDrill(const NutState& state, Vec3 wayIn) {
  // The nut's own forward points out of the piece, so half a turn about up makes the drill face
  // inwards.
  toolRotation = info.useForwardNutRotationForOffset
                     ? state.nutTransform->rotation() * AngleAxis(180, axis::up)
                     : LookRotation(wayIn);
  if (drill()) drill()->Show(state.start + state.offset, toolRotation);
}

void NutSequence::PlaceDrill(const NutState& state, bool hidesWhenIdle) {
  if (!drill()) return;
  // Reads where the nut is now, so the nut must be moved before this call or the drill trails by a
  // frame.
  if (tool.isPressed()) return drill()->Show(state.carNut->gameObject().position(), toolRotation);

  const CarCamera* camera = cues::CameraOf(screen);
  if (!camera || hidesWhenIdle) return drill()->Hide();
  // On a 1000 by 2000 screen the ray passes through (700, 1000). The waiting drill still points at
  // the nut's end position.
  const Vec3 position = camera->ScreenPointToRay(idleScreenPoint()).PointAt(toolDistanceFromCamera);
  drill()->Show(position, LookRotation(state.end - position));
}

}  // namespace rivetta
