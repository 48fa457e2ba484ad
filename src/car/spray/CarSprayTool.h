// Sand-blasts or sprays one paint step of a part: wherever the held handle aims, a sphere is painted into the
// step's masks. The step is done once the handle is let go with enough covered, or at the finish button.
#pragma once

#include "app/sound/SFXType.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace rivetta {

class CarCamera;
class CarSprayToolTarget;
class DrillModel;
class Image;
class Label;
class PaintTransformation;
class Workbench;
struct LoopSoundFxClip;

class CarSprayTool : public Component {
 public:
  struct InitArguments {
    Handle<Workbench> screen{};
    Handle<PaintTransformation> paintTransformation{};
    Action onDone{};  // called in every frame until the tool is hidden
    LoopSFXType sountType = LoopSFXType::None;
  };

  Handle<Image> fillImage;
  Handle<Label> fillText;
  Handle<CarSprayToolTarget> sprayTool;
  Handle<GameObject> sandBlasterTemplate;
  Handle<GameObject> targetTransform;  // marks where the stream lands

  // Beyond these shares of the way from the centre to the edge, the camera turns: at the edge itself, as if
  // it were dragged by so many pixels a second.
  float viewportBoundsX = 0.5f;
  float viewportBoundsY = 0.9f;
  Vec3 viewportSpeed{1};

  float fillTreshold = 0.8f;  // shown as 100 %
  float spraySize = 0.5f;
  float minTimeBeforeCanUpdateFillPercentage = 0.25f;
  bool offsetToolWhenPressed = false;
  bool offsetStreamWhenPressed = true;
  // Paints where the model's particles land, rather than where the handle aims.
  bool useParticleWhenPossible = false;

  void Init(InitArguments arguments);
  void Hide();
  void ButtonCallback_OnFinish() { Call(initArguments.onDone); }
  void OnDrag(Vec2 screenPosition);
  void UpdateFill(float fill);

  Workbench* screen() const { return initArguments.screen; }
  PaintTransformation* paintTransformation() const { return initArguments.paintTransformation; }

 private:
  struct FillUpdateState {
    float timeWaitingForUpdate = 0;
    bool needsUpdate = false;
  };

  void Update() override;
  // Null once the car has gone.
  CarCamera* camera() const;
  LoopSoundFxClip* sound() const;
  void PrepareModel();
  float StreamOffset() const;
  void HandleHitPoint(Vec3 point);
  void PaintWhereParticlesLand();
  void PlaceMarker();
  void HandleCamera(Vec2 screenPoint);
  void PlaceModel();
  Routine DoMeasureFill();
  Routine DoGlideFill(float to, float duration);

  InitArguments initArguments;
  Handle<DrillModel> sandBlasterModel;  // goes with the car's scene
  Vec3 lastHitPoint{};
  bool isUsingParticles = false;
  FillUpdateState fillUpdateState;
  float currentFillPercentage = 0;
};

}  // namespace rivetta
