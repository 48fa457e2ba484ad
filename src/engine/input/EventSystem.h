// Turns each frame's touches and wheel turns into the events of PointerEvent.h. A press is captured: the
// objects that take its up and its drag are chosen when it begins, so a layer that opens under a held finger
// hears nothing of it. A press that begins where a press filter holds presses back is taken by nothing, to
// its release.
#pragma once

#include <map>

#include "engine/core/Handle.h"
#include "engine/input/PointerEvent.h"

namespace rivetta {

class Input;
struct Touch;

class EventSystem {
 public:
  // How far a press must move to become a drag, in screen units.
  static constexpr float dragThreshold = 8;

  // Once a frame, after `Input::BeginFrame`.
  void Process(const Input& input);

 private:
  class HideWatch;

  struct Press {
    PointerEvent event;
    Handle<GameObject> pressed;
    Handle<HideWatch> dragWatch;
    bool isDragging = false;
  };

  void Follow(const Touch& touch);
  static void Begin(Press& press);
  static void Drag(Press& press);
  static void Release(Press& press);
  static void Cancel(Press& press);
  static void DropHiddenDrag(Press& press);
  static void SendUp(Press& press);
  static void SendEndDrag(Press& press);

  std::map<int, Press> presses;
};

}  // namespace rivetta
