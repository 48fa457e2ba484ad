/*
 * Writes a built scene back as JSON, with only what its model doesn't already say. WriteScene goes
 * through the indexed objects and has WriteEntry compare each with its node, while the origins
 * supply the entry it was built from. What can't be told from an object is copied from that entry.
 * An object with nothing to say gets no entry.
 */
#include "car/format/SceneWriter.h"

#include <utility>

#include "car/format/ComponentKind.h"
#include "car/format/ObjectIndex.h"
#include "car/format/SceneLinks.h"
#include "engine/particles/ParticleSystem.h"

namespace rivetta {
namespace {

void KeepAsWritten(Json& entry, const Json& written, std::string_view key) {
  if (const Json* member = written.Find(key)) entry.Set(key, *member);
}

void WritePlacement(Json& entry, const GameObject& object, const Model::Node& asModelled) {
  const auto writeIfChanged = [&](std::string_view key, const auto& value, const auto& before) {
    if (value != before) entry.Set(key, WriteValue(value, WriteOptions{}));
  };
  writeIfChanged("position", object.localPosition(), asModelled.position);
  writeIfChanged("rotation", object.localRotation(), asModelled.rotation);
  writeIfChanged("scale", object.localScale(), asModelled.scale);
  writeIfChanged("active", object.activeSelf(), true);
  // Reading sets a layer on everything below an object, so a child is compared with its parent
  // rather than with its node. Below a parent on layer 8, a child on 8 writes nothing, and one on
  // 0 writes 0.
  writeIfChanged("layer", object.layer, object.parent() ? object.parent()->layer : 0);
}

Json WriteEntry(const GameObject& object, bool isRoot, const Json& written) {
  const Model::Node* node = SceneLinks::current().NodeOf(object);
  Json entry;
  // An object that the model lacks has to be added when the file is read. The root has no need of
  // that, as the reader is given it.
  if (!node && !isRoot) entry.Set("add", true);
  KeepAsWritten(entry, written, "template");
  if (object.isTemplate()) return entry;

  // An added object is compared with a default node, so only what differs from those defaults is
  // written.
  WritePlacement(entry, object, node ? *node : Model::Node{});
  KeepAsWritten(entry, written, "order");
  ForEachComponentKind([&](const ComponentKind& kind) {
    // A kind without a writer keeps its record as the file had it, whatever has happened to the
    // component since.
    Json fields = kind.write ? kind.write(object) : written[kind.name];
    if (!fields.isNull()) entry.Set(kind.name, std::move(fields));
  });
  return entry;
}

// A particle effect makes its own children each time it is built.
bool IsMadeByParticles(const GameObject& object, const SceneOrigins& origins) {
  // An object whose own entry asks for particles is among the origins and is kept.
  return object.GetComponent<ParticleSystem>() && !origins.entries.contains(&object);
}

}  // namespace

Json WriteScene(GameObject& root, const SceneFile& file, const SceneOrigins& origins) {
  const ObjectIndex index(root);
  SceneLinks links(file, origins, index);
  const Json nothing;
  Json::Object objects;
  // Parents come first here, and so in the file, where reading needs an added parent to stand
  // before its children.
  for (GameObject* object : index.objects()) {
    if (IsMadeByParticles(*object, origins)) continue;
    // Set for each object before its entry is written, so that a reference to itself becomes ".".
    links.self = object;
    const auto written = origins.entries.find(object);
    Json entry =
        WriteEntry(*object, object == &root, written == origins.entries.end() ? nothing : written->second);
    if (entry.isNull()) continue;
    index.ShortestName(*object);  // for its refusal of a path that two objects share
    objects.emplace_back(index.FullName(*object), std::move(entry));
  }

  // Starts from a copy of the document, so the materials stay as they were read and only the
  // objects are replaced.
  Json scene = file.document;
  scene.Set("objects", std::move(objects));
  return scene;
}

}  // namespace rivetta
