/*
 * Turns its object towards a camera's position at each update, and searches the active objects
 * only while it holds no camera.
 */
#include "car/catalogue/FaceCamera.h"

#include "engine/render/Camera.h"
#include "engine/scene/World.h"

namespace rivetta {
namespace {

Camera* FirstCameraThatSees(int layer) {
  Camera* found = nullptr;
  World::current().Visit(Search::ActiveOnly, [&](const GameObject& object) {
    // The visitor returns nothing and so cannot end the visit; this check keeps the first match
    // from being replaced.
    Camera* camera = found ? nullptr : object.GetComponent<Camera>();
    if (camera && camera->isLive() && camera->Sees(layer)) found = camera;
  });
  return found;
}

}  // namespace

void FaceCamera::Update() {
  if (!cameraToFace_) cameraToFace_ = FirstCameraThatSees(gameObject().layer);
  if (cameraToFace_) gameObject().LookAt(cameraToFace_->gameObject().position());
}

}  // namespace rivetta
