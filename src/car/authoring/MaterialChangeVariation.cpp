/*
 * Writes one modification for each material slot of each renderer on or below a subpart, so that
 * choosing the variation can set every slot.
 */
#include "car/authoring/MaterialChangeVariation.h"

#include "car/model/CarModelSubpart.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace rivetta {

void MaterialChangeVariation::Apply() {
  auto* subpart = gameObject().GetComponent<CarModelSubpart>();
  if (!subpart) return log::Error("NEED TO BE ON THE SAME OBJECT AS SUBPART");

  // Old entries go first, so that applying twice does not list them twice.
  subpart->RemoveAllModificationsOfVariant(config.variantIndex);
  for (MeshRenderer* renderer : gameObject().GetComponentsInChildren<MeshRenderer>()) {
    for (int slot = 0; const MaterialPtr& present : renderer->sharedMaterials()) {
      subpart->variantModifications.push_back(
          {.variantIndex = config.variantIndex,
           .groupName = groupName(),
           .materialToApply = config.materialToApply ? config.materialToApply : present,
           .materialIndex = slot++,
           .rendererToApplyTo = renderer});
    }
  }
}

}  // namespace rivetta
