// Callbacks that are safe to change while they run.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"

namespace rivetta {

using Action = std::function<void()>;

// Calls a callback if there is one. It is copied first, so it may clear or replace itself.
template <class... Params, class... Args>
void Call(std::function<void(Params...)> callback, Args&&... args) {
  if (callback) callback(std::forward<Args>(args)...);
}

// A list of listeners, called in the order of connection. A listener lasts as long as its owner, which is
// also its identity. Those connected during an Emit wait for the next; those removed are not called.
template <class... Args>
class Signal {
 public:
  void Connect(const Tracked& owner, std::function<void(Args...)> callback) {
    std::erase_if(listeners, [](const auto& listener) { return !listener->owner; });
    listeners.push_back(std::make_shared<Listener>(Listener{owner, std::move(callback)}));
  }

  // Connects a member function of the owner.
  template <class Owner, class Base, class... Params>
  void Connect(Owner& owner, void (Base::*method)(Params...)) {
    Connect(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
  }

  void Disconnect(const Tracked& owner) {
    for (const auto& listener : listeners) {
      if (listener->owner == &owner) listener->owner = nullptr;
    }
  }

  void Clear() {
    for (const auto& listener : std::exchange(listeners, {})) listener->owner = nullptr;
  }

  bool IsConnected(const Tracked& owner) const {
    return std::ranges::any_of(listeners, [&](const auto& listener) { return listener->owner == &owner; });
  }

  void Emit(Args... args) const {
    for (const auto& listener : std::vector(listeners)) {
      if (listener->owner) listener->callback(args...);
    }
  }

 private:
  struct Listener {
    Handle<const Tracked> owner;
    std::function<void(Args...)> callback;
  };

  std::vector<std::shared_ptr<Listener>> listeners;
};

}  // namespace rivetta
