// A piece of behaviour or data on a game object, which owns it.
//
// Awake runs once, when the object is first active. OnEnable and OnDisable run inside the call that makes
// the component live or stops it being so, and only on a real change. Start runs before the first Update.
// The per-frame calls and the application's notices reach live components only, in hierarchy order.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace rivetta {

class GameObject;

class Component : public Tracked {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  // Not yet available in the constructor.
  GameObject& gameObject() const { return *owner; }

  bool isEnabled() const { return isEnabled_; }
  void SetEnabled(bool enabled);

  // Enabled, and on an object that is active in the hierarchy.
  bool isLive() const { return isLive_; }

  // Has the engine run a routine: one step now, then one a frame after the updates. It is dropped when the
  // object stops being active, and is not started on an inactive one.
  void StartRoutine(Routine routine);
  void StopRoutine(const Routine& routine);
  void StopAllRoutines() { routines.clear(); }

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  // Poses animations: after the updates and routines, before the late updates.
  virtual void Animate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  // Only for a component that has woken. Handles to it and to its object still work here.
  virtual void OnDestroy() {}

  virtual void OnApplicationPause(bool /*isPaused*/) {}
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  virtual void OnApplicationQuit() {}
  // Asked when the player closes the window, of every component that has woken, on an inactive object too.
  // True keeps the game open, for one that asks something first; it quits the game itself once answered.
  virtual bool HoldsClose() { return false; }

 private:
  friend class GameObject;
  friend class World;

  struct StartedRoutine {
    Routine routine;
    long long lastFrame;
  };

  void RefreshLiveness();
  void EnsureStarted();
  void StepRoutines();
  void StepEndOfFrameRoutines();
  void Retire();

  GameObject* owner = nullptr;
  std::vector<StartedRoutine> routines;
  bool isEnabled_ = true;
  bool isLive_ = false;
  bool hasWoken = false;
  bool hasStarted = false;
  bool isRetired = false;
};

}  // namespace rivetta
