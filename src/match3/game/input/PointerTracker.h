// Follows one pointer from its press to its release.
#pragma once

#include "engine/core/Math.h"

namespace rivetta {
class InputHandler;
}

namespace rivetta::NXMatch3 {

struct PointerTracker {
  // Takes up a pointer that went down in this frame or the last. An older one is never picked up.
  bool TryFollowNewPress(InputHandler& input);
  bool IsUp(InputHandler& input) const;
  Vec2 MousePosition(InputHandler& input) const;

  bool isMouseDown = false;
  int touchId = 0;
};

}  // namespace rivetta::NXMatch3
