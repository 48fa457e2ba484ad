// A static variable that lasts for one run of the application. Its value is made on first use and destroyed
// when the application shuts down, latest first, so a game restarted within one process starts clean.
//
//   static inline PerRun<int> nextId;   ...   return ++*nextId;
#pragma once

#include <optional>

namespace rivetta {

class PerRunBase {
 public:
  PerRunBase(const PerRunBase&) = delete;
  PerRunBase& operator=(const PerRunBase&) = delete;

  // Destroys the value of every `PerRun` in use. The application calls it once the scenes are gone.
  static void ResetAll();

 protected:
  constexpr PerRunBase() = default;
  ~PerRunBase() = default;

  void MarkUsed();

 private:
  virtual void Reset() = 0;

  PerRunBase* usedBefore = nullptr;
};

template <class T>
class PerRun final : public PerRunBase {
 public:
  constexpr PerRun() = default;

  T& operator*() {
    if (!value) {
      value.emplace();
      MarkUsed();
    }
    return *value;
  }
  T* operator->() { return &**this; }
  // Null while the value has not been made, and without making it.
  T* peek() { return value ? &*value : nullptr; }

 private:
  void Reset() override { value.reset(); }

  std::optional<T> value;
};

}  // namespace rivetta
