// The base of the widgets that a player operates. A control needs a graphic that catches pointers, on its own
// object or beneath it.
#pragma once

#include "engine/scene/Component.h"

namespace rivetta {

class Control : public Component {
 public:
  // Its own switch.
  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }

  // Whether that switch and those of the alpha groups above it are all on.
  bool IsUsable() const;

 private:
  bool interactable_ = true;
};

}  // namespace rivetta
