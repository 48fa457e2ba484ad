// Bases of the managers that are plain objects. Each is made on first use and lives until the application
// shuts down.
#pragma once

#include <memory>

#include "app/singletons/PerRun.h"

namespace rivetta {

class InitClass {
 public:
  virtual ~InitClass() = default;

  virtual void Init() {}
};

template <class T>
class Singleton {
 public:
  static T& Instance() {
    std::unique_ptr<T>& held = *instance_;
    if (!held) held = std::make_unique<T>();
    return *held;
  }
  static T& instance() { return Instance(); }

 protected:
  Singleton() = default;

 private:
  static inline PerRun<std::unique_ptr<T>> instance_;
};

// `Init` runs once, before the first caller gets the instance. It may itself ask for `instance()`; the
// constructor may not.
template <class T>
class SingletonInit : public InitClass {
 public:
  static T& instance() {
    std::unique_ptr<T>& held = *instance_;
    if (!held) {
      held = std::make_unique<T>();
      static_cast<InitClass&>(*held).Init();
    }
    return *held;
  }
  static T& Instance() { return instance(); }

 protected:
  SingletonInit() = default;

 private:
  static inline PerRun<std::unique_ptr<T>> instance_;
};

}  // namespace rivetta
