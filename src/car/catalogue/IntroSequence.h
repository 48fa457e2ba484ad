// What plays the first time that a car is opened: an object, usually with a moving camera, shown for a while.
#pragma once

#include "engine/data/Fields.h"
#include "engine/scene/Component.h"

namespace rivetta {

class Camera;

class IntroSequence : public Component {
 public:
  float duration = 0;
  Handle<Camera> cameraToAnimateFrom;  // the orbit camera takes over from where this one ends
  RIVETTA_FIELDS(duration, cameraToAnimateFrom)

  Routine DoIntro(bool hideAfter);
};

}  // namespace rivetta
