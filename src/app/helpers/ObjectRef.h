// A parameter that takes a scene object by any of its names: the object, one of its components or its
// rectangle, as a reference, a pointer or a handle. It may be null.
#pragma once

#include <concepts>
#include <cstddef>

#include "engine/core/Handle.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"

namespace rivetta {

template <class T>
concept PartOfObject = std::derived_from<T, Component> || std::derived_from<T, RectTransform>;

class ObjectRef {
 public:
  ObjectRef(std::nullptr_t) {}
  ObjectRef(GameObject* object) : object(object) {}
  ObjectRef(GameObject& object) : object(&object) {}
  template <PartOfObject T>
  ObjectRef(const T* part) : object(part ? &part->gameObject() : nullptr) {}
  template <PartOfObject T>
  ObjectRef(const T& part) : ObjectRef(&part) {}
  template <class T>
  ObjectRef(const Handle<T>& handle) : ObjectRef(handle.get()) {}

  GameObject* get() const { return object; }
  GameObject* operator->() const { return object; }
  explicit operator bool() const { return object != nullptr; }

 private:
  GameObject* object = nullptr;
};

template <class T>
concept ObjectList =
    std::ranges::range<T> && std::convertible_to<std::ranges::range_reference_t<T>, ObjectRef>;

}  // namespace rivetta
