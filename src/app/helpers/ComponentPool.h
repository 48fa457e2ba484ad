// Copies of one template, handed out again and again. To redraw a list: `Clear`, `Next` once for each row,
// then `HideNotUsed`. A reused copy is as its last user left it. The pool destroys nothing, and passes over a
// copy that someone else has destroyed.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/data/Fields.h"
#include "engine/scene/GameObject.h"

namespace rivetta {

struct ComponentPool {
  // Frees every copy but leaves it visible. They will be handed out in the same order as last time.
  void Clear();
  void HideNotUsed();

  // Null without a template.
  GameObject* Next(bool activate = false);
  template <class T>
  T* Next(bool activate = false) {
    const GameObject* object = Next(activate);
    return object ? object->GetComponent<T>() : nullptr;
  }

  // A copy that the pool does not track, standing where the template does in the world.
  GameObject* Instantiate(bool activate = false) const;

  // Zero when the template has no rectangle.
  Vec2 templateSizeDelta() const;
  float templateWidth() const { return templateSizeDelta().x; }
  float templateHeight() const { return templateSizeDelta().y; }

  Handle<GameObject> parent;
  Handle<GameObject> templateObject;
  // For new copies only.
  bool resetScale = false;
  bool resetRotation = false;
  RIVETTA_FIELDS(parent, templateObject, resetScale, resetRotation)

  std::vector<Handle<GameObject>> usedObjects;
  std::vector<Handle<GameObject>> notUsedObjects;
};

}  // namespace rivetta
