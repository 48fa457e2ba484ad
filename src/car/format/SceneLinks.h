// Lets the fields of a component name objects, other components, meshes and materials. These can be read and
// written only while a SceneLinks exists, which says what scene is meant.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "app/singletons/TypeName.h"
#include "car/format/ObjectIndex.h"
#include "car/format/SceneFile.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Current.h"
#include "engine/data/Records.h"
#include "engine/scene/GameObject.h"

namespace rivetta {

class SceneLinks : public Current<SceneLinks> {
 public:
  SceneLinks(const SceneFile& file, const SceneOrigins& origins, const ObjectIndex& index)
      : file(file), origins(origins), index(index) {}

  const SceneFile& file;
  const SceneOrigins& origins;
  const ObjectIndex& index;
  // The object whose entry is at hand, which "." stands for.
  GameObject* self = nullptr;

  GameObject& ObjectNamed(const Json& name, const ReadContext& at) const;
  std::string NameOf(const GameObject& object) const;

  // A mesh goes by the name of an object of the model that has it, or is one of the engine's shapes.
  MeshPtr MeshNamed(const Json& name, const ReadContext& at) const;
  std::string NameOf(const Mesh& mesh) const;
  // Null for an object that the model does not have.
  const Model::Node* NodeOf(const GameObject& object) const;
};

void ReadValue(const Json& json, MaterialPtr& material, const ReadContext& at);
Json WriteValue(const MaterialPtr& material, const WriteOptions&);
Json WriteValue(const AudioClipPtr& clip, const WriteOptions&);

template <class T>
void ReadValue(const Json& json, Handle<T>& handle, const ReadContext& at) {
  handle = nullptr;
  if (json.isNull()) return;
  GameObject& object = SceneLinks::current().ObjectNamed(json, at);
  if constexpr (std::is_same_v<T, GameObject>) {
    handle = object;
  } else {
    handle = object.GetComponent<T>();
    if (!handle) at.Fail(json.Dump() + " has no " + FullTypeName(typeid(T)));
  }
}

// A null entry is left out.
template <class T>
void ReadValue(const Json& json, std::vector<Handle<T>>& list, const ReadContext& at) {
  list.clear();
  for (std::size_t i = 0; const Json& element : at.ExpectArray(json)) {
    const ReadContext here = at.Element(i++);
    if (!element.isNull()) ReadValue(element, list.emplace_back(), here);
  }
}

template <class T>
Json WriteValue(const Handle<T>& handle, const WriteOptions&) {
  if (!handle) return {};
  if constexpr (std::is_same_v<T, GameObject>) {
    return SceneLinks::current().NameOf(*handle);
  } else {
    return SceneLinks::current().NameOf(handle->gameObject());
  }
}

}  // namespace rivetta
