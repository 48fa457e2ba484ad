/*
 * Readies a car's scene once it is loaded, places its location and copies templates onto the car's
 * layer.
 */
#include "car/catalogue/CarScene.h"

#include "app/helpers/NXUtil.h"
#include "car/camera/CarCamera.h"
#include "car/catalogue/IntroSequence.h"
#include "car/model/CarModel.h"
#include "engine/render/lighting/Light.h"

namespace rivetta {

// The order guards the last test, which reads through the orbit.
bool CarScene::isPlayable() const { return carModel && camera && camera->camera; }

void CarScene::Init() {
  NXUtil::Hide(introSequence);
  NXUtil::Disable(lightSetupToTurnOff.get());
}

void CarScene::ApplyLocationPosition(GameObject* location) const {
  if (location && changePositionOfLocation) location->SetLocalPosition(locationPosition);
}

GameObject& CarScene::CreateFromTemplate(const GameObject& original) {
  GameObject& copy = original.Instantiate(&gameObject());
  // Without a model the copy keeps the layer it was made with.
  if (carModel) copy.SetLayerRecursively(carModel->gameObject().layer);
  return copy;
}

}  // namespace rivetta
