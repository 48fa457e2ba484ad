// The seam through which all input arrives. The window, or a test, reports what the player does; the reports
// take effect when the next frame begins. Positions are in screen space, and the mouse is a finger like any
// other.
//
// A pointer is never pressed and moved, or moved and released, within one frame: the later report waits for
// the next frame. So code that polls once a frame sees every part of even the quickest swipe.
#pragma once

#include <deque>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Math.h"

namespace rivetta {

// Escape doubles as the back key.
enum class Key { Escape, Enter, Backspace, Delete, Left, Right, Up, Down, Home, End, Space };

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// A pointer that is down, or was lifted in this frame.
struct Touch {
  int pointerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{0, 0};
  Vec2 delta{0, 0};  // since the last frame
  // Set by the event system when the press could not have been meant: nothing is to take it, to its release.
  bool isHeldBack = false;

  bool isDown() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
};

// A key, or some UTF-8 text.
using Keystroke = std::variant<Key, std::string>;

class Input {
 public:
  // Real fingers take the identifiers above it.
  static constexpr int mouseId = 0;

  Input();
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;
  ~Input();

  // The newest one; where none exists, one on which nothing ever happens.
  static const Input& current();

  void PressPointer(int pointerId, Vec2 position);
  // The mouse also moves while it is up.
  void MovePointer(int pointerId, Vec2 position);
  void ReleasePointer(int pointerId, Vec2 position);
  // Lifts every pointer without a click or a drop, as when the window loses the focus.
  void CancelPointers();
  // Positive away from the player.
  void TurnWheel(float notches);
  void PressKey(Key key);
  // Apart from its presses, and at once.
  void SetKeyHeld(Key key, bool isHeld);
  void TypeText(std::string text);
  void Tilt(Vec3 acceleration) { acceleration_ = acceleration; }

  void BeginFrame();
  // Marks a touch as held back.
  void HoldBack(int pointerId);

  // In the order in which they were pressed.
  const std::vector<Touch>& touches() const { return touches_; }
  // Of the first touch, or else wherever a pointer was last seen.
  Vec2 pointerPosition() const;
  // Of the first touch, unless that is held back.
  bool isPointerHeld() const;
  bool wasPointerPressed() const;
  float wheelNotches() const { return wheelNotches_; }
  const std::vector<Keystroke>& keystrokes() const { return keystrokes_; }
  bool WasKeyPressed(Key key) const;
  bool IsKeyHeld(Key key) const;
  // Gravity along the device's axes, in g. Zero where nothing measures it.
  Vec3 acceleration() const { return acceleration_; }

 private:
  struct Report {
    TouchPhase phase;
    int pointerId;
    Vec2 position;
  };

  Touch* FindTouch(int pointerId);
  bool MustWait(const Report& report);
  void Apply(const Report& report);

  const Input* previous;
  std::deque<Report> reports;
  std::vector<Keystroke> pendingKeystrokes;
  float pendingWheelNotches = 0;

  std::vector<Touch> touches_;
  std::vector<Keystroke> keystrokes_;
  std::vector<Key> heldKeys;
  float wheelNotches_ = 0;
  Vec2 lastPosition{0, 0};
  Vec3 acceleration_{0, 0, 0};
};

}  // namespace rivetta
