// Weak references to things that the scene (or anyone else) owns.
//
// A Handle<T> converts to and from T*, and reads null once its target is gone. It never keeps the target
// alive. Holding or copying one needs only a forward declaration of T. Not thread-safe.
#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace rivetta {

namespace detail {

// A counted reference to the flag that tells whether a target is still there.
class Lifeline {
 public:
  static Lifeline Create() { return Lifeline(new State); }

  Lifeline() = default;
  Lifeline(const Lifeline& other) : state(other.state) {
    if (state) ++state->references;
  }
  Lifeline(Lifeline&& other) noexcept : state(std::exchange(other.state, nullptr)) {}
  Lifeline& operator=(Lifeline other) noexcept {
    std::swap(state, other.state);
    return *this;
  }
  ~Lifeline() {
    if (state) Release();
  }

  bool isAlive() const { return state && state->isAlive; }
  void Cut() { state->isAlive = false; }

 private:
  struct State {
    int references = 1;
    bool isAlive = true;
  };

  explicit Lifeline(State* state) : state(state) {}
  void Release();

  State* state = nullptr;
};

[[noreturn]] void FailOnNullHandle();

}  // namespace detail

// The base of everything that a Handle can point at. A copy is a new target.
class Tracked {
 public:
  const detail::Lifeline& lifeline() const { return lifeline_; }

 protected:
  Tracked() = default;
  Tracked(const Tracked&) {}
  Tracked& operator=(const Tracked&) { return *this; }
  ~Tracked() { ExpireHandles(); }

  // Makes every handle read null now, ahead of the destructor.
  void ExpireHandles() { lifeline_.Cut(); }

 private:
  detail::Lifeline lifeline_ = detail::Lifeline::Create();
};

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}

  // T may be an interface, as long as the target itself is Tracked.
  template <std::derived_from<Tracked> U>
  requires std::convertible_to<U*, T*> Handle(U* target) : target(target) {
    if (target) lifeline = target->lifeline();
  }

  template <std::derived_from<Tracked> U>
  requires std::convertible_to<U*, T*> Handle(U& target) : Handle(&target) {}

  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other)
      : target(other.get()), lifeline(other.lifeline) {}

  T* get() const { return lifeline.isAlive() ? target : nullptr; }
  operator T*() const { return get(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!lifeline.isAlive()) detail::FailOnNullHandle();
    return target;
  }

 private:
  template <class>
  friend class Handle;

  T* target = nullptr;
  detail::Lifeline lifeline;
};

template <class T>
Handle(T*) -> Handle<T>;

}  // namespace rivetta
