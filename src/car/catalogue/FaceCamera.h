// Keeps its object's +z pointing at a camera: the one given, or else the first that shows the object.
#pragma once

#include "engine/data/Fields.h"
#include "engine/scene/Component.h"

namespace rivetta {

class Camera;

class FaceCamera : public Component {
 public:
  Handle<Camera> cameraToFace_;
  RIVETTA_FIELDS(cameraToFace_)

 private:
  void Update() override;
};

}  // namespace rivetta
