// Finding and calling the components of an object that implement one of the pointer interfaces.
#pragma once

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace rivetta::handlers {

template <class Handler>
Handler* AsEnabled(Component& component) {
  return component.isEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
}

// The object itself or its nearest ancestor that has an enabled handler of any of these kinds.
template <class... Handlers>
GameObject* FindNearest(GameObject* object) {
  const auto handles = [](const auto& component) { return (AsEnabled<Handlers>(*component) || ...); };
  while (object && !std::ranges::any_of(object->components(), handles)) object = object->parent();
  return object;
}

// Calls every enabled handler on the object. Null is ignored.
template <class Handler, class... Params, class... Args>
void Send(GameObject* object, void (Handler::*method)(Params...), const Args&... args) {
  if (!object) return;
  for (Component* component : object->GetComponents<Component>()) {
    if (Handler* handler = AsEnabled<Handler>(*component)) (handler->*method)(args...);
  }
}

}  // namespace rivetta::handlers
