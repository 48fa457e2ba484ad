/*
 * Turns the handle's movement into paint and watches how much is covered. A drag casts a ray from
 * the car's camera, keeps the point it reaches and, unless the model's particles do the painting,
 * paints there if the car was hit. Update sees to particle hits, marker, sound, camera and model.
 * Painting raises a flag in fillUpdateState, on which a routine measures the masks and glides the
 * shown fill; Update compares that gliding value with the threshold once the handle is released.
 */
#include "car/spray/CarSprayTool.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "app/helpers/NXUtil.h"
#include "app/navigation/NavigationManager.h"
#include "app/sound/NXSoundSystem.h"
#include "car/assembly/Cues.h"
#include "car/assembly/Workbench.h"
#include "car/camera/CarCamera.h"
#include "car/catalogue/CarScene.h"
#include "car/model/CarModel.h"
#include "car/paint/PaintTransformation.h"
#include "car/spray/CarSprayToolTarget.h"
#include "car/tools/DrillModel.h"
#include "engine/core/Frame.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"

namespace rivetta {

namespace {

constexpr float streamLengthInOpenAir = 10;
constexpr float longestStream = 100;
constexpr float sprayHardness = 0.01f;

const Camera& InterfaceCamera() { return *NavigationManager::instance()->GetCamera(); }

}  // namespace

// The arguments are stored first, because camera(), sound() and the step are all read from them.
// Stopping the routines ends a glide left from an earlier step, which would go on writing its fill
// over the 0 set here.
void CarSprayTool::Init(InitArguments arguments) {
  initArguments = std::move(arguments);
  gameObject().SetActive(true);
  sprayTool->Init([this](Vec2 screenPosition) { OnDrag(screenPosition); }, *this);
  sprayTool->gameObject().SetLocalPosition({});

  fillUpdateState = {};
  UpdateFill(0);
  StopAllRoutines();
  StartRoutine(DoMeasureFill());

  NXUtil::Hide(targetTransform);
  PrepareModel();
  PlaceModel();
  lastHitPoint = {};
  NXSoundSystem::Stop(sound());
}

void CarSprayTool::PrepareModel() {
  NXUtil::Hide(sandBlasterModel);
  if (!sandBlasterModel && sandBlasterTemplate && camera()) {
    sandBlasterModel = screen()->scene()->CreateFromTemplate<DrillModel>(*sandBlasterTemplate);
    NXUtil::SetScale(sandBlasterModel, Vec3(1));
  }
  isUsingParticles =
      sandBlasterModel && useParticleWhenPossible && sandBlasterModel->canHaveParticleCollisions();

  const PaintTransformation* step = paintTransformation();
  if (!sandBlasterModel || !step) return;
  sandBlasterModel->SetPressed(false);
  // Hits left from before would otherwise be painted into the new step.
  sandBlasterModel->ClearAllCollisionEvents();
  sandBlasterModel->SetColorToParticles(step->useParticleColor ? step->particleColor : colors::white);
  sandBlasterModel->InitWithVariant(step->toolVariantIndex);
}

void CarSprayTool::Hide() {
  NXSoundSystem::Stop(sound());
  gameObject().SetActive(false);
  NXUtil::Hide(sandBlasterModel);
}

CarCamera* CarSprayTool::camera() const { return screen() ? cues::CameraOf(*screen()) : nullptr; }

LoopSoundFxClip* CarSprayTool::sound() const {
  NXSoundSystem* sounds = NXSoundSystem::instance();
  return sounds ? sounds->GetLoop(initArguments.sountType) : nullptr;
}

void CarSprayTool::OnDrag(Vec2 screenPosition) {
  if (!camera()) return;
  if (offsetStreamWhenPressed) screenPosition.x -= StreamOffset();

  const Ray stream = camera()->ScreenPointToRay(screenPosition);
  const int carLayer = screen()->scene()->carModel->gameObject().layer;
  // The mask lets the ray meet the car's layer alone: layer 3 gives 1 << 3 = 8.
  const auto hit = physics::Raycast(stream, longestStream, 1u << carLayer);
  lastHitPoint = stream.PointAt(hit ? hit->distance : streamLengthInOpenAir);
  // The point is kept even when particles paint, since the marker and the model's aim use it.
  if (hit && !isUsingParticles) HandleHitPoint(lastHitPoint);
}

float CarSprayTool::StreamOffset() const {
  GameObject& gauge = *sprayTool->sizeOffsetTransform;
  const Vec3 corner = gauge.TransformPoint({gauge.rect().size(), 0});
  // In pixels from the middle of the screen: a corner at 1060 in a width of 1920 gives 1060 - 960
  // = 100.
  return InterfaceCamera().WorldToScreenPoint(corner).x - screen::width / 2;
}

void CarSprayTool::HandleHitPoint(Vec3 point) {
  PaintTransformation* step = paintTransformation();
  if (!step) return;
  step->RenderSphere({.worldPosition = point,
                      .brushColor = colors::white,
                      .brushSize = step->changeSphereSize ? step->sphereSize : spraySize,
                      .brushHardness = sprayHardness});
  fillUpdateState.needsUpdate = true;
}

void CarSprayTool::Update() {
  const auto [isDragging, fingerPosition] = sprayTool->dragState();
  PaintWhereParticlesLand();
  PlaceMarker();

  NXSoundSystem::Update(sound());
  if (isDragging) {
    NXSoundSystem::ResumePlay(sound());
    HandleCamera(fingerPosition);
  } else {
    NXSoundSystem::Stop(sound());
    if (currentFillPercentage >= fillTreshold) Call(initArguments.onDone);
  }
  // onDone may have hidden the tool, and PlaceModel would show the model again.
  if (!isLive()) return;

  if (sandBlasterModel) sandBlasterModel->SetPressed(isDragging);
  PlaceModel();
  NXUtil::SetActive(targetTransform, offsetStreamWhenPressed && isDragging);
  if (fillUpdateState.needsUpdate) fillUpdateState.timeWaitingForUpdate += frame::Seconds();
}

void CarSprayTool::PaintWhereParticlesLand() {
  if (!sandBlasterModel) return;
  if (isUsingParticles && sandBlasterModel->hasCollisionEvents()) {
    // One hit a frame is painted; the rest are dropped with the clear below.
    HandleHitPoint(sandBlasterModel->activeCollisions().front().intersection);
  }
  sandBlasterModel->ClearAllCollisionEvents();
}

void CarSprayTool::PlaceMarker() {
  if (!camera()) return;
  const Vec2 spot = InterfaceCamera().ScreenToWorldPoint(camera()->WorldToScreenPoint(lastHitPoint));
  targetTransform->SetPosition({spot, gameObject().position().z});
}

void CarSprayTool::HandleCamera(Vec2 screenPoint) {
  if (!camera()) return;
  // Maps the screen to -1 to 1 around its centre. At 0.875 of the width x is 0.75, halfway from a
  // bound of 0.5 to the edge, so the push is 0.5; the sign, lost in abs, is put back.
  const Vec3 fromCenter = camera()->ScreenToViewPortPoint({screenPoint, 0}) * 2.0f - 1.0f;
  const Vec2 push{InverseLerp(viewportBoundsX, 1, std::abs(fromCenter.x)) * Sign(fromCenter.x),
                  InverseLerp(viewportBoundsY, 1, std::abs(fromCenter.y)) * Sign(fromCenter.y)};
  const Vec2 step = push * Vec2(viewportSpeed) * frame::Seconds();
  if (push != Vec2{}) camera()->Move(step.x, step.y);
}

void CarSprayTool::PlaceModel() {
  if (!sandBlasterModel || !camera() || !paintTransformation()) return;
  auto [isDragging, point] = sprayTool->dragState();
  // Moves the tool right of the finger by a quarter of the width, but not past nine tenths: in
  // 1920 pixels, 400 becomes 880 and 1600 stops at 1728.
  if (isDragging && offsetToolWhenPressed)
    point.x = std::min(point.x + 0.25f * screen::width, 0.9f * screen::width);

  const Vec3 position = camera()->ScreenPointToRay(point).PointAt(paintTransformation()->sprayCameraDistance);
  sandBlasterModel->Show(position,
                         LookRotation(isDragging ? lastHitPoint - position : camera()->cameraForward()));
}

// Reading the masks back stalls the graphics card, so it is done only now and then.
Routine CarSprayTool::DoMeasureFill() {
  while (true) {
    while (!fillUpdateState.needsUpdate ||
           fillUpdateState.timeWaitingForUpdate <= minTimeBeforeCanUpdateFillPercentage) {
      co_await nextFrame;
    }
    co_await endOfFrame;
    // The step may have gone during the waits.
    if (!paintTransformation()) co_return;
    // Resets the flag and the time before measuring, so paint added during the glide starts the
    // next round. The time spent waiting becomes the glide's length.
    const float paintingTime = std::exchange(fillUpdateState, {}).timeWaitingForUpdate;
    Routine glide = DoGlideFill(paintTransformation()->FillPercent(), paintingTime);
    co_await glide;
  }
}

Routine CarSprayTool::DoGlideFill(float to, float duration) {
  const float from = currentFillPercentage;
  for (float time = 0; time <= duration;) {
    time += frame::Seconds();
    UpdateFill(Lerp(from, to, InverseLerp(0, duration, time)));
    co_await nextFrame;
  }
  UpdateFill(to);
}

void CarSprayTool::UpdateFill(float fill) {
  currentFillPercentage = fill;
  // The threshold counts as full: a fill of 0.4 against 0.8 shows 50%. Rounding down keeps 100%
  // from appearing before the threshold is reached.
  const float shown = InverseLerp(0, fillTreshold, fill);
  NXUtil::SetFill(fillImage, shown);
  NXUtil::ChangeText(fillText, fmt::format("{}%", FloorToInt(shown * 100)));
}

}  // namespace rivetta
