// Holds back a press that cannot have been meant: one that lands, where the finger has just tapped, on what
// appeared under it since that tap began (a layer shown there, one uncovered as a layer over it closed, a
// widget shown in place of another), and does so within a moment of its appearing. So a second tap, or a
// third, in quick succession does what the first one did and nothing more. Every other press counts at once:
// one elsewhere, one on what the finger pressed before, one on what appeared once that has been in view for
// a moment, and one on a screen shown again.
//
// It looks at what lies under the finger once a frame, so an appearance is timed from the frame that shows
// it, however long after the tap that comes. A press that becomes a drag is no tap to tap again: nothing is
// held back after it until the next press.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace rivetta {

class GameObject;

class PressGuard {
 public:
  // People tap twice about 100 to 250 ms apart, and take at least a quarter of a second to see that something
  // new has appeared and tap it: a press within this of an appearance is one of the taps that had begun
  // before. It is no longer, so that taps kept up through dialogs that follow one another still count, every
  // other one.
  static constexpr float quietSeconds = 0.3f;
  // However long they took: a press in the frames that first show what appeared cannot answer it.
  static constexpr int quietFrames = 3;
  // How far apart, in screen units, the taps of one finger land on one spot: about a fingertip.
  static constexpr float fingerReach = 64;

  // Once a frame, before its presses begin.
  void Watch();
  // Whether a press that began at this point of the screen now would be held back.
  bool Holds(Vec2 screenPoint) const;
  // A press that begins: answers whether it is held back, and remembers it.
  bool Begin(Vec2 screenPoint);
  // The press has become a drag, which is no tap to tap again.
  void Forget() { finger.reset(); }

 private:
  // The last press that counted, and what has happened under it since.
  struct Finger {
    Vec2 point{0, 0};
    Handle<GameObject> meant;  // what that press landed on; null for nothing
    Handle<GameObject> under;  // what lies there now
    // When something else came to lie there: the unscaled time and the frame.
    float changedAt = -std::numeric_limits<float>::infinity();
    int64_t changedInFrame = std::numeric_limits<int64_t>::min() / 2;
  };

  std::optional<Finger> finger;
};

}  // namespace rivetta
