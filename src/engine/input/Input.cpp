/*
 * Keeps what is reported apart from what is read: pointer reports, keystrokes and wheel turns
 * gather until BeginFrame moves them into the state that the queries see. Pointer reports pass
 * through MustWait and Apply one by one, and those that must wait stay queued. Instances form a
 * chain through `previous`, whose newest member answers current().
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <utility>

namespace rivetta {
namespace {

const Input* newest = nullptr;
// Its own constructor makes it `newest`, which puts it at the bottom of the chain.
const Input idle;

}  // namespace

Input::Input() : previous(std::exchange(newest, this)) {}

// Inputs must go in the reverse order of their making, since this brings back the one before.
Input::~Input() { newest = previous; }

const Input& Input::current() { return *newest; }

void Input::PressPointer(int pointerId, Vec2 position) {
  reports.push_back({TouchPhase::Began, pointerId, position});
}

void Input::MovePointer(int pointerId, Vec2 position) {
  reports.push_back({TouchPhase::Moved, pointerId, position});
}

void Input::ReleasePointer(int pointerId, Vec2 position) {
  reports.push_back({TouchPhase::Ended, pointerId, position});
}

void Input::CancelPointers() { reports.push_back({TouchPhase::Canceled, mouseId, {}}); }

void Input::TurnWheel(float notches) { pendingWheelNotches += notches; }

void Input::PressKey(Key key) { pendingKeystrokes.emplace_back(key); }

void Input::SetKeyHeld(Key key, bool isHeld) {
  // Erased first, so a key reported as held twice is listed once.
  std::erase(heldKeys, key);
  if (isHeld) heldKeys.push_back(key);
}

void Input::TypeText(std::string text) { pendingKeystrokes.emplace_back(std::move(text)); }

void Input::BeginFrame() {
  keystrokes_ = std::exchange(pendingKeystrokes, {});
  wheelNotches_ = std::exchange(pendingWheelNotches, 0.0f);

  std::erase_if(touches_, [](const Touch& touch) { return !touch.isDown(); });
  for (Touch& touch : touches_) {
    touch.phase = TouchPhase::Stationary;
    touch.delta = {0, 0};
  }
  // The first report that must wait holds up all behind it, which keeps their order. A press, a
  // move and a release queued together show as Began, Moved and Ended in three successive frames.
  for (; !reports.empty() && !MustWait(reports.front()); reports.pop_front()) Apply(reports.front());
}

void Input::HoldBack(int pointerId) {
  if (Touch* touch = FindTouch(pointerId)) touch->isHeldBack = true;
}

Vec2 Input::pointerPosition() const { return touches_.empty() ? lastPosition : touches_.front().position; }

bool Input::isPointerHeld() const {
  return !touches_.empty() && touches_.front().isDown() && !touches_.front().isHeldBack;
}

bool Input::wasPointerPressed() const {
  return isPointerHeld() && touches_.front().phase == TouchPhase::Began;
}

bool Input::WasKeyPressed(Key key) const { return std::ranges::count(keystrokes_, Keystroke{key}) > 0; }

bool Input::IsKeyHeld(Key key) const { return std::ranges::count(heldKeys, key) > 0; }

Touch* Input::FindTouch(int pointerId) {
  const auto found = std::ranges::find(touches_, pointerId, &Touch::pointerId);
  return found == touches_.end() ? nullptr : &*found;
}

bool Input::MustWait(const Report& report) {
  if (report.phase == TouchPhase::Canceled) {
    // A cancel changes every touch, so it waits for a frame in which none has changed yet.
    return std::ranges::any_of(touches_,
                               [](const Touch& touch) { return touch.phase != TouchPhase::Stationary; });
  }
  const Touch* touch = FindTouch(report.pointerId);
  if (!touch || touch->phase == TouchPhase::Stationary) return false;
  return touch->phase != TouchPhase::Moved || report.phase != TouchPhase::Moved;
}

void Input::Apply(const Report& report) {
  if (report.phase == TouchPhase::Canceled) {
    for (Touch& touch : touches_) touch.phase = TouchPhase::Canceled;
    return;
  }
  lastPosition = report.position;
  Touch* touch = FindTouch(report.pointerId);
  if (!touch) {
    if (report.phase == TouchPhase::Began)
      touches_.push_back({report.pointerId, report.phase, report.position});
    return;
  }
  touch->phase = report.phase == TouchPhase::Ended ? TouchPhase::Ended : TouchPhase::Moved;
  // Moves add up within a frame: from 0 to 3 to 5 gives a delta of 3 + 2 = 5.
  touch->delta += report.position - touch->position;
  touch->position = report.position;
}

}  // namespace rivetta
