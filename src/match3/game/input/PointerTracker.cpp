/*
 * Binds to one pointer id on a fresh press, then answers release and position queries for that id
 * alone.
 */
#include "match3/game/input/PointerTracker.h"

#include "app/input/InputHandler.h"
#include "engine/core/Frame.h"

namespace rivetta::NXMatch3 {

bool PointerTracker::TryFollowNewPress(InputHandler& input) {
  const auto* pointer = input.FirstDownPointer();
  // For a press at frame 100, frames 100 and 101 pass and 102 is refused.
  if (isMouseDown || !pointer || frame::Count() - pointer->downFrame >= 2) return false;
  touchId = pointer->pointerId;
  isMouseDown = true;
  return true;
}

bool PointerTracker::IsUp(InputHandler& input) const { return isMouseDown && !input.IsDown(touchId); }

Vec2 PointerTracker::MousePosition(InputHandler& input) const { return input.Position(touchId); }

}  // namespace rivetta::NXMatch3
