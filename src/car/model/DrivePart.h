// A wheel or the shadow: what moves when the car drives, carrying its subparts along.
#pragma once

#include <vector>

#include "engine/data/Fields.h"
#include "engine/scene/Component.h"

namespace rivetta {

class CarModelSubpart;

enum class DrivePartType { FrontLeftWheel, FrontRightWheel, RearLeftWheel, RearRightWheel, Shadow };
RIVETTA_ENUM_NAMES(DrivePartType, FrontLeftWheel, FrontRightWheel, RearLeftWheel, RearRightWheel, Shadow)

class DrivePart : public Component {
 public:
  DrivePartType drivePartType = DrivePartType::FrontLeftWheel;
  Handle<GameObject> transformToMove_;
  RIVETTA_FIELDS(drivePartType, transformToMove_)

  std::vector<Handle<CarModelSubpart>> parentedSubparts;

  GameObject& transformToMove() const { return transformToMove_ ? *transformToMove_ : gameObject(); }
  // The subpart stays where it is in the world.
  void MakeMovableUnderHinge(CarModelSubpart& subpart);
};

}  // namespace rivetta
