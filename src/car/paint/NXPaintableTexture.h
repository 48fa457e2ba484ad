// A paint mask, laid out over the UVs of its meshes.
#pragma once

#include <vector>

#include "engine/data/Fields.h"
#include "engine/scene/Component.h"
#include "match3/model/IntVector2.h"

namespace rivetta {

class NXPaintableMesh;

class NXPaintableTexture : public Component {
 public:
  NXMatch3::IntVector2 imageSize{128, 128};
  NXMatch3::IntVector2 countImageSize{64, 64};
  std::vector<Handle<NXPaintableMesh>> meshes;
  RIVETTA_FIELDS(imageSize, countImageSize, meshes)
};

}  // namespace rivetta
