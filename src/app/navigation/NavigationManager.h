// The registry of a scene's screens and dialogs, and the stack of those that are shown. They all exist from
// the start, hidden; pushing and popping shows and hides them, and their `OnEnable` and `OnDisable` run
// inside that call. It also answers the back key, and opens the first screen once the terms have been
// accepted.
//
// Put it before the screens in the hierarchy, so that it hides them before they wake.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/helpers/ObjectRef.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace rivetta {

class Camera;

class IRemoveFromHistoryEventListener {
 public:
  virtual ~IRemoveFromHistoryEventListener() = default;

  // Called when the layer is popped, before it is hidden.
  virtual void OnRemovedFromNavigationHistory() = 0;
};

class NavigationManager : public Component {
 public:
  struct ObjectDefinition {
    Handle<GameObject> layerObject;
    bool isScreen = true;  // hidden at the start, provided that it has a parent
  };

  struct HistoryObject {
    Handle<GameObject> layerObject;

    void SetActive(bool active) const;
    void Show() const { SetActive(true); }
    void Hide() const { SetActive(false); }
  };

  bool startInApp = false;
  Action createInAppBackend;  // what `startInApp` does; the scene supplies it
  bool showTermsOfServiceOnStart = false;
  std::string layerToLoadAtStart;
  std::vector<ObjectDefinition> objectsList;

  // Null when no active scene has one.
  static NavigationManager* instance();

  // `GetObject`, and null when there is no stack.
  template <class T>
  static T* Find() {
    const NavigationManager* nav = instance();
    return nav ? nav->GetObject<T>() : nullptr;
  }

  // The registry. Each gives the first match in the order of registration, or null.

  template <class T>
  T* GetObject() const {
    for (const ObjectDefinition& definition : objectsList) {
      if (T* found = definition.layerObject ? definition.layerObject->GetComponent<T>() : nullptr)
        return found;
    }
    return nullptr;
  }
  const ObjectDefinition* GetObjectByName(std::string_view name) const;
  Camera* GetCamera() const;

  // The stack

  // Null when it is empty. Good until the next push or pop.
  const HistoryObject* CurrentScreen() const { return history_.empty() ? nullptr : &history_.back(); }
  bool IsCurrentScreen(ObjectRef object) const;
  const std::vector<HistoryObject>& history() const { return history_; }

  // A modal layer leaves the one beneath it visible. Null is ignored.
  void Push(ObjectRef object, bool isModal = false);
  // Shows the layer that comes to the top, or else hides it.
  void Pop(bool activateNextScreen = true);
  // Shows only the layer that ends on top.
  void PopMultiple(int count);
  void TryToGoBack();
  void LoadStartLayer();

 private:
  void Awake() override;
  void Update() override;

  std::vector<HistoryObject> history_;
};

}  // namespace rivetta
