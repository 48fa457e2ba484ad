/*
 * Turns the names in component records into objects, meshes and materials, and back into names.
 * Objects go through the ObjectIndex, apart from "." and "./", which start at the object whose
 * entry is at hand. Meshes are engine shapes or belong to nodes of the model. The free functions
 * at the end take the scene from SceneLinks::current(), so one has to exist while they read
 * materials.
 */
#include "car/format/SceneLinks.h"

#include <utility>

#include "engine/render/MeshRenderer.h"

namespace rivetta {
namespace {

constexpr std::pair<std::string_view, MeshPtr (*)()> shapes[] = {
    {"Cube", Mesh::Cube}, {"Sphere", Mesh::Sphere}, {"Quad", Mesh::Quad}};

}  // namespace

GameObject& SceneLinks::ObjectNamed(const Json& name, const ReadContext& at) const {
  const std::string* text = name.text();
  if (!text) at.Fail("expected the name of an object");
  if (*text == ".") return *self;
  if (!text->starts_with("./")) return index.Find(*text, at);

  // Looks only below the entry's own object, so "./glass" works even when other objects have a
  // "glass" too.
  GameObject* below = self->Find(text->substr(2));
  if (!below) at.Fail("there is no object " + name.Dump());
  return *below;
}

std::string SceneLinks::NameOf(const GameObject& object) const {
  return &object == self ? "." : index.ShortestName(object);
}

MeshPtr SceneLinks::MeshNamed(const Json& name, const ReadContext& at) const {
  // Shapes come first, so "Cube" means the engine's cube even if an object has that name. The
  // object's mesh can still be reached as "/Cube" when it is right below the root.
  for (const auto& [shape, make] : shapes) {
    if (!name.text() || *name.text() != shape) continue;
    MeshPtr mesh = make();
    // NameOf falls back on this name for a mesh that no node has, so a shape is written as the
    // word it was read from.
    mesh->name = shape;
    return mesh;
  }
  // Takes the mesh from the object's node rather than its renderer, so the result doesn't depend
  // on which renderers have been changed so far.
  const Model::Node* node = NodeOf(ObjectNamed(name, at));
  if (!node || !node->mesh) at.Fail(name.Dump() + " has no mesh in the model");
  return node->mesh;
}

std::string SceneLinks::NameOf(const Mesh& mesh) const {
  for (const GameObject* object : index.objects()) {
    const Model::Node* node = NodeOf(*object);
    if (node && node->mesh.get() == &mesh) return NameOf(*object);
  }
  return mesh.name;
}

const Model::Node* SceneLinks::NodeOf(const GameObject& object) const {
  const auto found = origins.nodes.find(&object);
  return found == origins.nodes.end() ? nullptr : found->second;
}

void ReadValue(const Json& json, MaterialPtr& material, const ReadContext& at) {
  material = json.text() ? SceneLinks::current().file.materials.Find(*json.text()) : nullptr;
  // Null is allowed and gives no material. Text that fits none, or a value of another type, is an
  // error.
  if (!material && !json.isNull()) at.Fail("there is no material " + json.Dump());
}

Json WriteValue(const AudioClipPtr& clip, const WriteOptions&) { return clip ? clip->name() : ""; }

Json WriteValue(const MaterialPtr& material, const WriteOptions&) {
  // A material without a name can't be found again, so it is written as null, the same as a
  // missing one.
  return material && !material->name.empty() ? Json(material->name) : Json();
}

}  // namespace rivetta
