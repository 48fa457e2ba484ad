// Says whose shape a collider of the car's collider copy is.
#pragma once

#include "engine/data/Fields.h"
#include "engine/scene/Component.h"

namespace rivetta {

class CarModelPart;
class CarModelSubpart;
class VariantGroup;

class PartCollider : public Component {
 public:
  Handle<CarModelPart> part;
  Handle<CarModelSubpart> subpart;  // none for a shape outside every subpart
  RIVETTA_FIELDS(part, subpart)

  // What a tap here lets the player choose: the subpart's first group, or else the part's. May be null.
  VariantGroup* variantGroup() const;
};

}  // namespace rivetta
