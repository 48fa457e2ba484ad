// Beside a mesh that shows a paint mask: says which of its UV sets lays it out.
#pragma once

#include "engine/data/Fields.h"
#include "engine/scene/Component.h"

namespace rivetta {

enum class UVIndex { UV0, UV1 };
RIVETTA_ENUM_NAMES(UVIndex, UV0, UV1)

class NXPaintableMesh : public Component {
 public:
  UVIndex uvIndex = UVIndex::UV0;
  bool ignoreForRendering = false;  // shows the mask, but is neither painted on nor counted
  RIVETTA_FIELDS(uvIndex, ignoreForRendering)
};

}  // namespace rivetta
