// Gives its object a random turn, in degrees, whenever it is enabled.
#pragma once

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"

namespace rivetta {

class RandomRotateOnShow : public Component {
 public:
  Vec3 rotationAxis{0};
  float minRotation = 0;
  float maxRotation = 0;

 private:
  void OnEnable() override {
    gameObject().SetLocalRotation(AngleAxis(random::Range(minRotation, maxRotation), rotationAxis));
  }
};

}  // namespace rivetta
