/*
 * Decides whether a control may respond, climbing from its own object to the root and stopping at
 * the first enabled alpha group that is not interactable.
 */
#include "engine/ui/Control.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/AlphaGroup.h"

namespace rivetta {

bool Control::IsUsable() const {
  for (const GameObject* object = &gameObject(); object; object = object->parent()) {
    const AlphaGroup* group = object->GetComponent<AlphaGroup>();
    if (group && group->isEnabled() && !group->interactable) return false;
  }
  return interactable_;
}

}  // namespace rivetta
