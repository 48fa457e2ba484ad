// A material that goes into one slot of one renderer while a variation is selected.
#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/data/Fields.h"
#include "engine/render/Material.h"

namespace rivetta {

class MeshRenderer;

struct VariantModification {
  int variantIndex = 0;
  std::string groupName;
  MaterialPtr materialToApply;
  int materialIndex = 0;
  Handle<MeshRenderer> rendererToApplyTo;
  RIVETTA_FIELDS(variantIndex, groupName, materialToApply, materialIndex, rendererToApplyTo)

  bool IsApplicable(int index) const { return index == variantIndex; }
  // Unless they are to stay shared, the renderer's other materials become its own.
  void Apply(bool useSharedMaterial) const;
};

}  // namespace rivetta
