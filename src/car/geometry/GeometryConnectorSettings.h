// Named ways into imported geometry. A link path such as "[Engine]/Block/Cover" names an object below a link
// by its whole path, and "[Engine]Cover" by its name at any depth.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/data/Fields.h"
#include "engine/scene/Component.h"

namespace rivetta {

class GeometryConnectorSettings : public Component {
 public:
  struct Link {
    std::string name;
    Handle<GameObject> linkObject;
    // Copies stand where their originals do within the link, moved by `offset`.
    bool positionRelativeToRoot = false;
    std::string editorPathToObject;
    Vec3 offset{};
    RIVETTA_FIELDS(name, linkObject, positionRelativeToRoot, editorPathToObject, offset)
  };

  struct InParams {
    GameObject* root = nullptr;
    std::string namePrefix{};
    std::string searchPath{};
    bool stopSearchOnFirst = false;
  };

  struct Output {
    struct FoundItem {
      GameObject* transform = nullptr;
      std::string name;
    };

    std::vector<FoundItem> found;

    bool HasFound() const { return !found.empty(); }
  };

  std::vector<Link> links;
  RIVETTA_FIELDS(links)

  const Link* GetLink(std::string_view name) const;
  void SetAllLinksActive(bool active);
  void HideAllLinks() { SetAllLinksActive(false); }

  // Both log a link or an object that is missing, and give null.
  GameObject* GetObject(std::string_view path) const { return Resolve(path).object; }
  // Copies placement, meshes and colliders.
  GameObject* InstantiateObject(std::string_view path, GameObject& parent) const;

  // Depth first, and not below a match.
  static void FindPath(const InParams& inParams, Output& output);
  static Vec3 GetWorldPositionUnderLink(const Link& link, const GameObject& transform);

 private:
  struct Target {
    const Link* link = nullptr;
    GameObject* object = nullptr;
  };

  Target Resolve(std::string_view path) const;
};

}  // namespace rivetta
