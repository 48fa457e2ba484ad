// Pulls the owned parts of a car apart, one group after another, as a time runs from 0 to 1.
#pragma once

#include <vector>

#include "engine/core/Handle.h"

namespace rivetta {

class CarModel;
class CarModelPart;

class ExplodeAnimation {
 public:
  struct PartDefinition {
    float startTime = 0;
    float endTime = 0;
    int sortingGroupIndex = 0;
    std::vector<Handle<CarModelPart>> parts{};
  };

  Handle<CarModel> model;
  // The highest index moves first.
  std::vector<PartDefinition> partDefinitions;

  // A part that is bought later joins at the next call.
  void Init(CarModel& car);
  bool hasParts() const { return !partDefinitions.empty(); }
  PartDefinition& GetOrCreatePartDefinition(int sortingGroupIndex);

  void SetTimeTo(float time);
  // The time between two groups at which a drag in that direction comes to rest.
  float ClosestFullTime(float time, float changeDirection) const;
};

}  // namespace rivetta
