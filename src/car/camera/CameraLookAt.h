// Keeps its object turned towards another.
#pragma once

#include "engine/data/Fields.h"
#include "engine/scene/GameObject.h"

namespace rivetta {

class CameraLookAt : public Component {
 public:
  Handle<GameObject> lookAt;
  RIVETTA_FIELDS(lookAt)

 private:
  // Late, so that it follows an animated object in the same frame.
  void LateUpdate() override {
    if (lookAt) gameObject().LookAt(lookAt->position());
  }
};

}  // namespace rivetta
