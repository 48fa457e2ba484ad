// Holds back a press that cannot have been meant: one that lands, where the finger has just tapped, on what
// appeared under it since that tap began (a layer shown there, one uncovered as a layer over it closed, a
// widget shown in place of another), and does so within a moment of its appearing. So a second tap, or a
// third, in quick succession does what the first one did and nothing more. Every other press counts at once:
// one elsewhere, one on what the finger pressed before, one on what appeared once that has been in view for
// a moment, and one on a screen shown again.
//
// What appeared within a fingertip of the tap counts as well as what appeared on its very spot, since a
// second tap seldom lands on the first one's point; and the last tap of each finger is remembered for a
// moment beside the last one of all, so that a tap of another finger in between lets nothing through.
//
// It looks at what lies under the finger once a frame, so an appearance is timed from the frame that shows
// it, however long after the tap that comes. A press that becomes a drag is no tap to tap again: nothing is
// held back after it on its spot.
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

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
  // The last press of another pointer than the last one stands for this long: as long as a double tap with
  // another finger's in between takes. Past that, the last press alone tells what a press could have been
  // meant for.
  static constexpr float othersSeconds = 1;

  // Once a frame, before its presses begin.
  void Watch();
  // Whether a press that began at this point of the screen now would be held back.
  bool Holds(Vec2 screenPoint) const;
  // A press of this pointer that begins: answers whether it is held back, and remembers it.
  bool Begin(int pointerId, Vec2 screenPoint);
  // The pointer's press has become a drag, which is no tap to tap again.
  void Forget(int pointerId);

 private:
  // The last press of a pointer that counted, and what has happened under it since.
  struct Finger {
    int pointerId = 0;
    Vec2 point{0, 0};
    float beganAt = 0;         // unscaled
    Handle<GameObject> meant;  // what that press landed on; null for nothing
    Handle<GameObject> under;  // what lies there now
    // What lay within reach of it as it began, looked at on a few points around it.
    std::vector<Handle<GameObject>> around;
    // When something else came to lie there: the unscaled time and the frame.
    float changedAt = -std::numeric_limits<float>::infinity();
    int64_t changedInFrame = std::numeric_limits<int64_t>::min() / 2;

    bool Holds(Vec2 screenPoint) const;
  };

  // As many as there are fingers on a hand; the newest last.
  static constexpr size_t fingersKept = 5;

  // Drops those before the last that no longer stand.
  void DropStale();

  std::vector<Finger> fingers;
};

}  // namespace rivetta
