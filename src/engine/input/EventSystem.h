// Turns each frame's touches and wheel turns into the events of PointerEvent.h. A press is captured: the
// objects that take its up and its drag are chosen when it begins, so a layer that opens under a held finger
// hears nothing of it. A press that the `PressGuard` holds back is taken by nothing, to its release, and its
// touch is marked so for those who read the pointer themselves.
#pragma once

#include <map>

#include "engine/core/Handle.h"
#include "engine/input/PointerEvent.h"
#include "engine/input/PressGuard.h"

namespace rivetta {

class Input;
struct Touch;

class EventSystem {
 public:
  // How far a press must move to become a drag, in screen units.
  static constexpr float dragThreshold = 8;

  // Once a frame, after `Input::BeginFrame`.
  void Process(Input& input);
  // Whether a press that began at this point of the screen now would be held back.
  bool HoldsPressAt(Vec2 screenPoint) const;

 private:
  class HideWatch;

  struct Press {
    PointerEvent event;
    Handle<GameObject> pressed;
    Handle<HideWatch> dragWatch;
    bool isDragging = false;
  };

  void Follow(Input& input, const Touch& touch);
  void Begin(Input& input, Press& press);
  void Drag(Press& press);
  static void Release(Press& press);
  static void Cancel(Press& press);
  static void DropHiddenDrag(Press& press);
  static void SendUp(Press& press);
  static void SendEndDrag(Press& press);

  std::map<int, Press> presses;
  PressGuard guard;
};

}  // namespace rivetta
