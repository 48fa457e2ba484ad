/*
 * Builds a second space that mirrors the decorating room for its characters: a perspective camera,
 * a flat plane of mirrored sprites, and the objects' collision geometry. The sprites hang under
 * `offset`, on a plane fitted to the camera's view, while the camera and geometry stand under
 * `spaceRoot` where the authored ones do. The parts depend on each other in order: the camera
 * sizes the plane, and the mirrors must exist before geometry can be matched to them by name.
 */
#include "rooms/mirror/RoomCharacterScene.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "rooms/authoring/DecoratingScene3DSetup.h"
#include "rooms/mirror/CharacterVisualObjectBehaviour.h"
#include "rooms/mirror/CharacterVisualObjectSceneItem.h"
#include "rooms/scene/DecoratingScene.h"
#include "rooms/scene/VisualObjectBehaviour.h"

namespace rivetta {
namespace {

GameObject& AddStandIn(GameObject& parent, const GameObject& original) {
  GameObject& copy = parent.AddChild(original.name);
  copy.SetPosition(original.position());
  copy.SetRotation(original.rotation());
  copy.SetLocalScale(original.worldScale());
  return copy;
}

}  // namespace

Vec3 RoomCharacterScene::WorldToScreenPoint(Vec3 worldPoint) const {
  return worldCamera->WorldToScreenPoint(worldPoint);
}

CharacterVisualObjectBehaviour* RoomCharacterScene::GetVisualObjectBehaviourByName(
    std::string_view name) const {
  for (CharacterVisualObjectBehaviour* mirror : visualObjectBehaviours) {
    if (mirror->gameObject().name == name) return mirror;
  }
  return nullptr;
}

void RoomCharacterScene::Init(const DecoratingScene3DSetup& setup, DecoratingScene& decoratingScene,
                              RenderTexturePtr renderTexture) {
  InitObjects();
  scene = decoratingScene;
  CopyCamera(*setup.FindMainCamera(), std::move(renderTexture));
  // Needs `scene` and the camera, both set just above; the geometry then needs the mirrors that
  // this makes.
  Init();
  AddGeometry(setup);
  // Comes last so that it reaches every node made above: the camera draws this layer alone.
  gameObject().SetLayerRecursively(layer);
}

void RoomCharacterScene::Init() {
  InitObjects();
  // Layout space starts at the picture's top-left corner, so this brings the picture's centre to
  // the root. A picture of 1000 by 600 is moved by (-500, 300).
  offset->SetLocalPosition(Vec3(-scene->config.width, scene->config.height, 0) / 2.0f);
  DestroyAll();
  for (VisualObjectBehaviour* view : scene->visualObjectBehaviours) CreateVisualObjectBehaviour(*view);
  FitPlaneToCamera();
}

void RoomCharacterScene::InitObjects() {
  if (!rootTransform) rootTransform = gameObject().AddChild("Root");
  if (!offset) offset = rootTransform->AddChild("Offset");
  if (!spaceRoot) spaceRoot = gameObject().AddChild("SpaceRoot");
}

void RoomCharacterScene::DestroyAll() {
  // Collected first, so that destroying a child cannot disturb the list being walked.
  for (GameObject& child : offset->children()) transformsToRemove.emplace_back(child);
  for (GameObject* child : transformsToRemove) Destroy(child);
  transformsToRemove.clear();
  visualObjectBehaviours.clear();
}

CharacterVisualObjectBehaviour& RoomCharacterScene::CreateVisualObjectBehaviour(
    VisualObjectBehaviour& roomObject) {
  auto& mirror =
      offset->AddChild(roomObject.gameObject().name).AddComponent<CharacterVisualObjectBehaviour>();
  mirror.Init(roomObject, *this);
  // Links both ways: the room object can now reach its mirror, and the mirror already refers to
  // the room object.
  roomObject.characterBehaviour = visualObjectBehaviours.emplace_back(mirror);
  return mirror;
}

void RoomCharacterScene::CopyCamera(const Camera& original, RenderTexturePtr renderTexture) {
  Camera& camera = AddStandIn(*spaceRoot, original.gameObject()).AddComponent<Camera>();
  camera.orthographic = false;
  camera.fieldOfView = original.fieldOfView;
  camera.sensorSize = original.sensorSize;
  camera.lensShift = original.lensShift;
  camera.backgroundColor = colors::clear;
  camera.targetTexture = std::move(renderTexture);
  camera.cullingMask = 1u << layer;
  worldCamera = camera;
}

// Places the plane squarely in front of the camera at `distanceFromCamera` and scales it to the
// view there. It has to run again if the camera or the picture's size changes.
void RoomCharacterScene::FitPlaneToCamera() {
  const Camera& camera = *worldCamera;
  const GameObject& eye = camera.gameObject();
  const Vec2 picture(scene->config.width, scene->config.height);
  const float aspect = camera.sensorSize.x / camera.sensorSize.y;
  // The view's size at that distance: a field of view of 90 degrees at distance 10 gives a height
  // of 20. The width follows the sensor's aspect, not the target texture's.
  const Vec2 view =
      Vec2(aspect, 1) * distanceFromCamera * 2.0f * std::tan(camera.fieldOfView * degreesToRadians / 2);
  const Vec2 image = Vec2(aspect, 1) * camera.pixelSize().y;
  log::Info("IMAGE WIDTH {} resWidth {} imageHeight {} resolutionHeight {}", image.x, picture.x, image.y,
            picture.y);

  // The larger ratio lets the picture cover the view both ways. For a picture of 1000 by 500 and a
  // view of 20 by 8 it is max(0.016, 0.02) = 0.02, which stays the scale when the image is as wide
  // as the picture.
  const float scale = std::max(view.y / picture.y, view.x / picture.x) * picture.x / image.x;
  rootTransform->SetRotation(eye.rotation());
  // Lens shift is a fraction of the view: 0.1 upwards in a view 20 high moves the centre by 2.
  rootTransform->SetPosition(eye.position() +
                             eye.TransformDirection({view * camera.lensShift, distanceFromCamera}));
  rootTransform->SetLocalScale({scale, scale, 1});
}

void RoomCharacterScene::AddGeometry(const DecoratingScene3DSetup& setup) {
  int stencilIndex = 1;
  for (CharacterVisualObjectBehaviour* mirror : visualObjectBehaviours) {
    const auto* entry = setup.GetForName(mirror->gameObject().name);
    // Such a mirror gets no geometry and uses up no stencil value, so the values given out stay
    // consecutive.
    if (!entry || !entry->rootTransform || !entry->collisionRoot) continue;

    auto& item = AddStandIn(*spaceRoot, *entry->rootTransform).AddComponent<CharacterVisualObjectSceneItem>();
    item.Init(*entry, geoMaterial, geoSortingLayer);
    item.stencilIndex = stencilIndex++;
    mirror->sceneItem = item;
    // Hidden only once the item is attached, so that the geometry is switched off along with the
    // sprites.
    mirror->Hide();
  }
}

}  // namespace rivetta
