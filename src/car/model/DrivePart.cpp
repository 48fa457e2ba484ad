/*
 * Hangs a subpart under the object that moves, which changes its local coordinates but not its
 * world place.
 */
#include "car/model/DrivePart.h"

#include "car/model/CarModelSubpart.h"
#include "engine/scene/GameObject.h"

namespace rivetta {

void DrivePart::MakeMovableUnderHinge(CarModelSubpart& subpart) {
  gameObject().SetActive(true);
  parentedSubparts.emplace_back(subpart);
  subpart.gameObject().SetParent(&transformToMove(), Keep::WorldPlacement);
}

}  // namespace rivetta
