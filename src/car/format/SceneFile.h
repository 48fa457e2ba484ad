// A car, a location or a prop as data: a glTF model, and a JSON file that gives its materials their settings
// and its objects their components (see assets/cars/README.md). It opens no file that the data names, other
// than shipped assets, so downloaded bytes are safe. Bad data throws a DataError that says where and why.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "car/format/MaterialLibrary.h"
#include "engine/data/Json.h"
#include "engine/models/Model.h"

namespace rivetta {

class GameObject;

// What each object of a built scene came from, for writing it back. It points into its file.
struct SceneOrigins {
  std::map<const GameObject*, const Model::Node*> nodes;
  std::map<const GameObject*, Json> entries;
};

class SceneFile {
 public:
  // What a scene's folder or bundle holds. The model may be left out.
  static constexpr std::string_view sceneFileName = "scene.json";
  static constexpr std::string_view modelFileName = "model.glb";
  // What the bake makes a car's scene file from.
  static constexpr std::string_view designFileName = "design.json";

  // Of assets/cars/<name>.
  static bool Exists(std::string_view name);
  static std::shared_ptr<const SceneFile> Load(std::string_view name);
  // `fileName` is for messages.
  static std::shared_ptr<const SceneFile> Parse(std::string_view json, std::string_view gltf,
                                                std::string fileName);

  // Fills an empty object that is not awake yet, as inside a builder. What it builds shares the file's meshes
  // and materials, and does not need the file afterwards.
  SceneOrigins BuildInto(GameObject& root) const;

  std::string fileName;
  Json document;
  Model model;
  MaterialLibrary materials;
};

// A template that builds the shipped scene of that name. Bad data is logged, and leaves it empty.
GameObject& AddPropTemplate(GameObject& parent, const std::string& name);

}  // namespace rivetta
