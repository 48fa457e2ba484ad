// One bead of a weld.
#pragma once

#include "engine/core/Color.h"
#include "engine/data/Fields.h"
#include "engine/scene/Component.h"

namespace rivetta {

class MeshRenderer;

class WeldSphere : public Component {
 public:
  Handle<MeshRenderer> meshRenderer;
  Color colorFrom;
  Color colorTo;
  Handle<GameObject> scalerTransform;
  RIVETTA_FIELDS(meshRenderer, colorFrom, colorTo, scalerTransform)

  void SetScale(float scale);
  // From 0, hot, to 1, cold.
  void SetValues(float n);
};

}  // namespace rivetta
