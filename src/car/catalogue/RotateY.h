// Turns its object about the vertical by one degree a second.
#pragma once

#include "engine/core/Frame.h"
#include "engine/scene/GameObject.h"

namespace rivetta {

class RotateY : public Component {
  void Update() override {
    gameObject().SetRotation(AngleAxis(frame::Seconds(), axis::up) * gameObject().rotation());
  }
};

}  // namespace rivetta
