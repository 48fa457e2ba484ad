/*
 * Reads a scene from its JSON and glTF, and builds its objects as often as needed. Load finds the
 * shipped files and hands their content to Parse, which reads the model before the materials that
 * adjust it. BuildInto runs a SceneBuilder: it builds the model, indexes its objects, registers
 * the entries, places the objects, and then adds and links their components. Each step needs the
 * result of those before it. The origins it returns let WriteScene tell later what has changed.
 */
#include "car/format/SceneFile.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <ranges>
#include <utility>
#include <vector>

#include "car/format/ComponentKind.h"
#include "car/format/ObjectIndex.h"
#include "car/format/SceneLinks.h"
#include "engine/core/Log.h"
#include "engine/models/Gltf.h"
#include "engine/platform/AssetPath.h"
#include "engine/platform/FileSystem.h"

namespace rivetta {
namespace {

std::string ShippedFile(std::string_view scene, std::string_view file) {
  return fmt::format("cars/{}/{}", scene, file);
}

// The builder holds a share of the file, which keeps the file alive for as long as the template
// may still build from it.
GameObject& AddTemplateOf(std::shared_ptr<const SceneFile> file, GameObject& parent, std::string name) {
  return parent.AddTemplate(std::move(name), [file](GameObject& object) { file->BuildInto(object); });
}

bool IsObjectKey(std::string_view key) {
  constexpr std::string_view ownKeys[] = {"add",      "template", "active", "layer",
                                          "position", "rotation", "scale",  "order"};
  bool isKnown = std::ranges::count(ownKeys, key) > 0;
  ForEachComponentKind([&](const ComponentKind& kind) { isKnown |= kind.name == key; });
  return isKnown;
}

template <class T>
std::optional<T> ReadKey(const Json& entry, std::string_view key, const ReadContext& at) {
  // Stays empty when the entry lacks the key, so callers can tell a missing value from a zero or
  // false one.
  std::optional<T> value;
  ReadValue(entry[key], value, at.Member(key));
  return value;
}

void OrderChildren(GameObject& object, const std::vector<std::string>& order, const ReadContext& at) {
  // Each child moves to the front, so the last name goes first. With children c, b, a and the
  // order [a, b], b moves to give b, c, a, and then a to give a, b, c. Children that aren't listed
  // follow in the order they had.
  for (const std::string& name : order | std::views::reverse) {
    GameObject* child = object.Find(name);
    if (!child) at.Fail(fmt::format("there is no child \"{}\"", name));
    child->SetAsFirstSibling();
  }
}

void Place(GameObject& object, const Json& entry, const ReadContext& at) {
  if (const auto position = ReadKey<Vec3>(entry, "position", at)) object.SetLocalPosition(*position);
  if (const auto scale = ReadKey<Vec3>(entry, "scale", at)) object.SetLocalScale(*scale);
  if (const auto rotation = ReadKey<Quat>(entry, "rotation", at)) object.SetLocalRotation(*rotation);
  if (const auto active = ReadKey<bool>(entry, "active", at)) object.SetActive(*active);
  if (const auto order = ReadKey<std::vector<std::string>>(entry, "order", at)) {
    OrderChildren(object, *order, at.Member("order"));
  }
  if (const auto layer = ReadKey<int>(entry, "layer", at)) {
    // A layer is a bit in a camera's 32-bit culling mask, which leaves room for 0 to 31.
    if (*layer < 0 || *layer > 31) at.Member("layer").Fail("expected 0 to 31");
    object.SetLayerRecursively(*layer);
  }
}

// Builds in rounds, so that an entry can refer to whatever comes later in the file.
class SceneBuilder {
 public:
  // The index is made from the root only after BuildModel has filled it, since it lists the
  // objects that are there at that moment.
  SceneBuilder(const SceneFile& file, GameObject& root) : file(file), index(BuildModel(root)) {}

  // Moves the origins out, so a builder serves for one build; the && holds callers to a temporary
  // or a moved one.
  SceneOrigins Build() && {
    for (const auto& [key, entry] : objects.ExpectObject(file.document["objects"])) Register(key, entry);
    ForEachEntry(Place);
    // From here on, component fields can look up names through SceneLinks::current(). Every object
    // has been registered by now, so the index is complete.
    SceneLinks links(file, origins, index);
    RunRound(&ComponentKind::add, links);
    // Links come in a round of their own, after all components have been added, so that a field
    // can refer to a component of an object further on.
    RunRound(&ComponentKind::link, links);
    return std::move(origins);
  }

 private:
  GameObject& BuildModel(GameObject& root) {
    file.model.BuildUnder(
        root, [this](const Model::Node& node, GameObject& object) { origins.nodes[&object] = &node; });
    return root;
  }

  // Entries are registered in the file's order. An added object needs its parent in the index
  // already, so the parent comes from the model or from an earlier entry.
  void Register(std::string_view key, const Json& entry) {
    const ReadContext at = objects.Member(key);
    for (const auto& [field, value] : at.ExpectObject(entry)) {
      if (!IsObjectKey(field)) at.Member(field).Fail("no such field or component");
    }
    const bool isNew = ReadKey<bool>(entry, "add", at).value_or(false);
    GameObject& object = isNew ? AddObject(key, entry, at) : index.Find(key, at);
    // Two keys can mean one object, such as "door" and "/body/door". The second is refused, as it
    // would replace the first one's entry.
    if (!keys.emplace(&object, key).second) at.Fail("this object has another entry");
    origins.entries[&object] = entry;
  }

  GameObject& AddObject(std::string_view key, const Json& entry, const ReadContext& at) {
    const std::size_t slash = key.rfind('/');
    // "/body/wheel" goes below "/body", while "wheel" and "/wheel" both go below the root. Without
    // a slash, npos + 1 wraps round to 0 in the next line, and the whole key is the name.
    GameObject& parent = index.Find(slash == key.npos || slash == 0 ? "/" : key.substr(0, slash), at);
    std::string name(key.substr(slash + 1));
    if (parent.Find(name)) at.Fail("there is such an object already");

    const auto prop = ReadKey<std::string>(entry, "template", at);
    GameObject& object = prop ? AddTemplateOf(SceneFile::Load(*prop), parent, name) : parent.AddChild(name);
    // Lets later entries name this object or add children to it. It lands behind its parent in the
    // list, which keeps parents first.
    index.Add(object);
    return object;
  }

  // Parents first, so that a child's layer holds over its parent's.
  void ForEachEntry(auto&& visit) const {
    for (GameObject* object : index.objects()) {
      const auto key = keys.find(object);
      if (key != keys.end()) visit(*object, origins.entries.at(object), objects.Member(key->second));
    }
  }

  void RunRound(ComponentKind::Reader ComponentKind::*round, SceneLinks& links) const {
    ForEachEntry([&](GameObject& object, const Json& entry, const ReadContext& at) {
      links.self = &object;
      ForEachComponentKind([&](const ComponentKind& kind) {
        const Json* fields = entry.Find(kind.name);
        // A kind may lack a function for this round, and is then passed over.
        if (fields && kind.*round) (kind.*round)(object, *fields, at.Member(kind.name));
      });
    });
  }

  const SceneFile& file;
  const ReadContext inFile{file.fileName};
  const ReadContext objects = inFile.Member("objects");
  // Has to be declared before the index: members are initialized in this order, and making the
  // index runs BuildModel, which already records nodes here.
  SceneOrigins origins;
  ObjectIndex index;
  // The entry each object came from, by its key, for messages. The keys are views into the file's
  // document, which outlives the builder.
  std::map<const GameObject*, std::string_view> keys;
};

struct Sections {
  Json materials;
  Json objects;
  RIVETTA_FIELDS(materials, objects)
};

}  // namespace

bool SceneFile::Exists(std::string_view name) {
  return IsBareFileName(name) && FileSystem{}.Exists(AssetPath(ShippedFile(name, sceneFileName)));
}

std::shared_ptr<const SceneFile> SceneFile::Load(std::string_view name) {
  const std::string fileName = ShippedFile(name, sceneFileName);
  // Exists also turns down a name that isn't a bare file name, so this check comes before anything
  // is read.
  if (!Exists(name)) throw DataError(fileName + ": there is no such file");
  try {
    FileSystem disk;
    const auto modelPath = AssetPath(ShippedFile(name, modelFileName));
    // A scene without a model passes empty text, for which Parse leaves the model empty.
    return Parse(disk.Read(AssetPath(fileName)), disk.Exists(modelPath) ? disk.Read(modelPath) : "",
                 fileName);
  } catch (const FileError& error) {
    // Callers then have one type to catch, for files that can't be read as well as for bad data.
    throw DataError(error.what());
  }
}

std::shared_ptr<const SceneFile> SceneFile::Parse(std::string_view json, std::string_view gltf,
                                                  std::string fileName) {
  const auto file = std::make_shared<SceneFile>();
  file->fileName = std::move(fileName);
  // The file's name is set before this, as the context and the messages of the parsers below take
  // it from there.
  const ReadContext at(file->fileName);
  file->document = ParseJsonFile(json, file->fileName);
  Sections sections;
  ReadValue(file->document, sections, at);
  if (!gltf.empty()) file->model = ReadGltf(gltf, "the model of " + file->fileName);
  // Passes a copy of the list, but its pointers lead to the model's own materials, which are
  // therefore adjusted for the model too.
  file->materials.Read(file->model.materials, sections.materials, at.Member("materials"));
  return file;
}

SceneOrigins SceneFile::BuildInto(GameObject& root) const { return SceneBuilder(*this, root).Build(); }

GameObject& AddPropTemplate(GameObject& parent, const std::string& name) {
  try {
    return AddTemplateOf(SceneFile::Load(name), parent, name);
  } catch (const DataError& error) {
    log::Error("{}", error.what());
    // Callers get a template of that name even when the data is bad, here with a builder that adds
    // nothing.
    return parent.AddTemplate(name, [](GameObject&) {});
  }
}

}  // namespace rivetta
