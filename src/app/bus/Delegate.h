// Callbacks that can be compared, and lists of them.
#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"

namespace rivetta {

// A method of an object: `{*this, &Rooms::ReloadModel}`. Two are equal when both are the same. One whose
// owner is `Tracked` does nothing once the owner is gone; any other owner must outlive it.
template <class... Args>
class Delegate {
 public:
  // The method may take classes derived from `Args`, when the caller knows that it will be given those.
  template <class Owner, class Base, class Result, class... Params>
  Delegate(Owner& owner, Result (Base::*method)(Params...))
      : target(&owner),
        methodType(typeid(method)),
        methodBytes(std::bit_cast<MethodBytes>(method)),
        call([&owner, method](Args... args) { (owner.*method)(static_cast<Params>(args)...); }) {
    if constexpr (std::derived_from<Owner, Tracked>) lifeline = owner.lifeline();
  }

  void operator()(Args... args) const {
    if (isAlive()) call(args...);
  }

  bool operator==(const Delegate& other) const {
    return target == other.target && methodType == other.methodType && methodBytes == other.methodBytes &&
           isAlive() == other.isAlive();
  }

 private:
  using MethodBytes = std::array<std::byte, sizeof(void (Tracked::*)())>;

  bool isAlive() const { return !lifeline || lifeline->isAlive(); }

  const void* target;
  std::type_index methodType;
  MethodBytes methodBytes;
  std::optional<detail::Lifeline> lifeline;
  std::function<void(Args...)> call;
};

// Delegates in the order of adding. One that is added twice is called twice. Adding and removing put a new
// list in place of the old one by compare-and-exchange, so a snapshot taken before is never changed.
template <class... Args>
class Multicast {
 public:
  void Add(Delegate<Args...> delegate) {
    Swap([&delegate](std::vector<Delegate<Args...>>& list) { list.push_back(delegate); });
  }

  // Takes out the last equal one, if there is any.
  void Remove(const Delegate<Args...>& delegate) {
    Swap([&delegate](std::vector<Delegate<Args...>>& list) {
      const auto last = std::find(list.rbegin(), list.rend(), delegate);
      if (last != list.rend()) list.erase(std::next(last).base());
    });
  }

  // A copy, so that calling them in turn is unaffected by what they add or remove.
  std::vector<Delegate<Args...>> Snapshot() const {
    const std::shared_ptr<const List> list = delegates.load();
    return list ? *list : List{};
  }

 private:
  using List = std::vector<Delegate<Args...>>;

  void Swap(const std::function<void(List&)>& change) {
    std::shared_ptr<const List> expected = delegates.load();
    std::shared_ptr<const List> replacement;
    do {
      auto changed = expected ? std::make_shared<List>(*expected) : std::make_shared<List>();
      change(*changed);
      replacement = std::move(changed);
    } while (!delegates.compare_exchange_weak(expected, replacement));
  }

  std::atomic<std::shared_ptr<const List>> delegates;
};

}  // namespace rivetta
