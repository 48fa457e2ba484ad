// Gathers the wanted visibility of many objects and applies it in one pass, so that an object which one style
// hides and a later one shows is never disabled in between.
#pragma once

#include <vector>

#include "app/helpers/ObjectRef.h"

namespace rivetta {

class VisibilityHelper {
 public:
  // Replaces an earlier wish for the same object, which keeps its place in the order.
  void SetActive(ObjectRef object, bool isVisible);
  void SetActive(const ObjectList auto& objects, bool isVisible) {
    for (auto&& object : objects) SetActive(object, isVisible);
  }

  // Wishes for the state that the object has now.
  void SaveIsVisible(ObjectRef object);
  void SaveIsVisible(const ObjectList auto& objects) {
    for (auto&& object : objects) SaveIsVisible(object);
  }

  // Applies the wishes, and keeps them.
  void Complete() const;
  void Clear() { visibilities.clear(); }

 private:
  struct VisibilitySetting {
    Handle<GameObject> go;
    bool isVisible;
  };

  std::vector<VisibilitySetting> visibilities;
};

}  // namespace rivetta
