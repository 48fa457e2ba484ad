// Beside a mesh that shows a paint mask: says which of its UV sets lays it out.
#pragma once

#include "engine/data/Fields.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace rivetta {

enum class UVIndex { UV0, UV1 };
RIVETTA_ENUM_NAMES(UVIndex, UV0, UV1)

class NXPaintableMesh : public Component {
 public:
  UVIndex uvIndex = UVIndex::UV0;
  bool ignoreForRendering = false;  // shows the mask, but is neither painted on nor counted
  RIVETTA_FIELDS(uvIndex, ignoreForRendering)

  // Either may be null, and then there is nothing to paint. Both are looked up while they are missing, and
  // kept once found: a mesh given to the renderer later is not painted.
  MeshRenderer* meshRenderer() const {
    if (!meshRenderer_) meshRenderer_ = gameObject().GetComponent<MeshRenderer>();
    return meshRenderer_;
  }
  const Mesh* mesh() const {
    if (!cachedMesh && meshRenderer()) cachedMesh = meshRenderer_->mesh;
    return cachedMesh.get();
  }

 private:
  mutable MeshPtr cachedMesh;
  mutable Handle<MeshRenderer> meshRenderer_;
};

}  // namespace rivetta
