/*
 * Finds the group for a tapped shape; a subpart without one falls through to its part.
 */
#include "car/model/PartCollider.h"

#include "car/model/CarModelPart.h"
#include "car/model/CarModelSubpart.h"

namespace rivetta {

VariantGroup* PartCollider::variantGroup() const {
  if (VariantGroup* group = subpart ? subpart->firstVariantGroup() : nullptr) return group;
  return part ? part->firstVariantGroup() : nullptr;
}

}  // namespace rivetta
