// A timed sequence, written as a coroutine and stepped by its owner.
//
//   Routine Banner::DoShow(float duration) {
//     for (float time = 0; time < duration; time += frame::Seconds()) co_await nextFrame;
//     Routine hide = DoHide();
//     co_await hide;
//   }
//
// Nothing runs before the first Step. Copies share one run. A routine stays alive through its own step,
// even when that step replaces it. Take parameters by value, and never make a capturing lambda a coroutine.
//
// Only the tags below and named routines can be awaited: g++ 12 destroys temporaries inside a co_await
// expression twice.
#pragma once

#include <coroutine>
#include <utility>

namespace rivetta {

// co_await nextFrame: ends this step.
inline constexpr struct NextFrame {
} nextFrame;

// co_await endOfFrame: ends this step; a routine that the engine runs goes on after the frame is drawn.
inline constexpr struct EndOfFrame {
} endOfFrame;

class Routine {
 public:
  class promise_type;

  Routine() = default;
  Routine(const Routine& other);
  Routine(Routine&& other) noexcept : promise(std::exchange(other.promise, nullptr)) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(promise, other.promise);
    return *this;
  }
  ~Routine();

  // Runs up to the next wait. False once the routine has ended, and for an empty one.
  bool Step();

  // Steps, and empties this routine if it ended without being replaced meanwhile. Whatever holds it must
  // outlive the step.
  bool StepOrClear();

  bool isDone() const;
  bool waitsForEndOfFrame() const;

  // Whether this holds a routine at all, ended or not.
  explicit operator bool() const { return promise != nullptr; }
  bool operator==(const Routine&) const = default;

 private:
  explicit Routine(promise_type& promise) : promise(&promise) {}

  promise_type* promise = nullptr;
};

class Routine::promise_type {
 public:
  // Awaiting a routine steps it at once, and goes on in the step in which it ends.
  struct Nested {
    bool await_ready() const { return !outer->awaited.StepOrClear(); }
    void await_suspend(std::coroutine_handle<>) const {}
    void await_resume() const {}

    promise_type* outer;
  };

  Routine get_return_object() { return Routine(*this); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { throw; }

  std::suspend_always await_transform(NextFrame) { return {}; }
  std::suspend_always await_transform(EndOfFrame) {
    wantsEndOfFrame = true;
    return {};
  }
  Nested await_transform(Routine& routine) {
    awaited = routine;
    return {this};
  }

 private:
  friend class Routine;

  auto coroutine() { return std::coroutine_handle<promise_type>::from_promise(*this); }

  Routine awaited;
  int references = 1;
  bool isStepping = false;
  bool wantsEndOfFrame = false;
};

// Waits while less than `seconds` of frame time have passed.
Routine WaitSeconds(float seconds);

}  // namespace rivetta
