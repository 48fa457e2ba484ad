// On a variant: says which material slots below it carry which tag, by selector and by name.
//
//   /Body/Door                that renderer          Body/*            every renderer on and below Body
//   /Body/<Material:0,2       two of its slots       Hood_tg_paint_2   an object whose renderers are "paint"
//
// A selector that leads nowhere is logged; what it had found by then stays.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "car/variants/MaterialChangeByTag.h"
#include "engine/scene/Component.h"

namespace rivetta {

class MarkMeshMaterialsWithTag : public Component {
 public:
  struct TagSelector {
    std::string selector;
    std::string tag;
    RIVETTA_FIELDS(selector, tag)
  };

  struct FoundMesh {
    MeshRenderer* meshRenderer = nullptr;
    int materialIndex = MeshMaterialTag::everySlot;
  };

  std::vector<TagSelector> tags;
  std::vector<std::string> ignorePaths;  // left out of what the selectors find
  RIVETTA_FIELDS(tags, ignorePaths)

  // Those by selector, then those by name.
  std::vector<MeshMaterialTag> FindAllMeshMaterialTags() const;
  // By name alone.
  static std::vector<MeshMaterialTag> FindAllMeshMaterialTags(GameObject& root);
  static void FindAllMeshes(std::string_view selector, GameObject& root, std::vector<FoundMesh>& results);

  bool IsOnIgnoreList(const MeshRenderer& mesh) const;
  // Such as "/Body/Door"; none for an object that is not below the root.
  static std::optional<std::string> RelativePath(const GameObject& root, const GameObject& relative);
  static bool IsPathSelected(std::string_view path, std::string_view selector);
};

}  // namespace rivetta
