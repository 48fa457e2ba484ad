// Bases of the managers that are components. The first access takes the one that a scene holds, or else makes
// one on an object that is named for the type and survives scene loads.
//
// `instance()` is null only at the end: once the component has been destroyed, it is not made again (except
// in developer mode), and nothing is made while the application shuts down. So check it in `OnDestroy` and
// `OnDisable`. Like the rest of the scene, it belongs to the main thread.
#pragma once

#include <mutex>
#include <typeinfo>

#include "app/singletons/PerRun.h"
#include "engine/scene/GameObject.h"

namespace rivetta {

class ComponentInit : public Component {
 public:
  virtual void Init() {}
};

// What the bases keep for each type, and the search that they share.
struct ComponentSingletonSlot {
  struct Kind {
    const std::type_info& type;
    Component* (*find)(const GameObject&);
    Component& (*add)(GameObject&);
    bool hasInit;
  };

  template <class T>
  T* Get() {
    return static_cast<T*>(
        Get({typeid(T), [](const GameObject& object) -> Component* { return object.GetComponent<T>(); },
             [](GameObject& object) -> Component& { return object.AddComponent<T>(); },
             std::derived_from<T, ComponentInit>}));
  }

  // Also while the application shuts down.
  bool applicationIsQuitting() const;

  Handle<Component> instance;
  // Held while the one instance is found or made. It is recursive, since `Init` may ask for the instance.
  std::recursive_mutex lock;
  bool applicationIsQuitting_ = false;

 private:
  // Once destroyed, outside developer mode.
  bool wasDestroyedForGood() const;
  Component* Get(const Kind& kind);
  void FindOrCreate(const Kind& kind);
  void Create(const Kind& kind);
};

template <class T, class Base = Component>
class BehaviourSingleton : public Base {
 public:
  static T* Instance() { return slot->template Get<T>(); }
  static T* instance() { return Instance(); }

  static bool applicationIsQuitting() { return slot->applicationIsQuitting(); }
  static void SetApplicationIsQuitting(bool isQuitting) { slot->applicationIsQuitting_ = isQuitting; }

 protected:
  BehaviourSingleton() = default;
  ~BehaviourSingleton() override { SetApplicationIsQuitting(true); }

 private:
  static inline PerRun<ComponentSingletonSlot> slot;
};

// Calls `Init` once on a component that it makes, but not on one that it finds. `Init` may ask for
// `instance()`.
template <class T>
class BehaviourSingletonInit : public BehaviourSingleton<T, ComponentInit> {
 protected:
  BehaviourSingletonInit() = default;
};

}  // namespace rivetta
