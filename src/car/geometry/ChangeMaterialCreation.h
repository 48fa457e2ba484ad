// An artist's record of the material swaps with which a paintable texture was set up.
#pragma once

#include <algorithm>
#include <vector>

#include "car/geometry/GeometryConnector.h"
#include "engine/render/Material.h"

namespace rivetta {

// Stores the materials, connections and handles of a material swap as serialized data and answers
// two questions about them: whether there is geometry to connect, and which change starts from a
// given material. Nothing here alters a material or a texture.
class NXPaintableTexture;

class ChangeMaterialCreation : public Component {
 public:
  struct MaterialChange {
    MaterialPtr from;
    RIVETTA_FIELDS(from)
  };

  MaterialPtr fromMaterial, toMaterial, changeMaterial;
  std::vector<GeometryConnector::Connection> connections;
  Handle<GeometryConnector> templateConnector;
  Handle<GameObject> transformToConnect;
  Handle<NXPaintableTexture> paintableTexture;
  std::vector<MaterialChange> materialChanges;
  RIVETTA_FIELDS(fromMaterial, toMaterial, changeMaterial, connections, templateConnector, transformToConnect,
                 paintableTexture, materialChanges)

  bool HasConnections() const { return !connections.empty() || templateConnector; }

  // Gives the first entry whose `from` equals the material, or null. The pointer leads into
  // materialChanges, so do not keep it across a change to that vector.
  const MaterialChange* GetMaterialChange(const MaterialPtr& material) const {
    const auto found = std::ranges::find(materialChanges, material, &MaterialChange::from);
    return found == materialChanges.end() ? nullptr : &*found;
  }
};

}  // namespace rivetta
