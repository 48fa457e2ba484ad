// Gives its object a random turn about its axis, of degrees between the two bounds, whenever it is enabled.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace rivetta {

class RandomRotateOnShow : public Component {
 public:
  Vec3 rotationAxis{0};
  float minRotation = 0;
  float maxRotation = 0;

 private:
  void OnEnable() override;
};

}  // namespace rivetta
