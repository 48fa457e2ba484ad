/*
 * Gives each group of parts an equal share of the time from 0 to 1, with no overlap. Init builds
 * the groups from nothing at each call, and until it has run SetTimeTo moves no part and
 * ClosestFullTime gives 0.
 */
#include "car/explode/ExplodeAnimation.h"

#include <algorithm>
#include <cmath>

#include "car/explode/ExplodeSlider.h"
#include "car/model/CarModel.h"
#include "car/model/CarModelPart.h"

namespace rivetta {

void ExplodeAnimation::Init(CarModel& car) {
  model = car;
  partDefinitions.clear();
  for (CarModelPart* part : car.parts) {
    const CarPartInfo& info = part->partInfo;
    if (info.suspendExploding || !info.isOwned()) continue;
    GetOrCreatePartDefinition(info.explodeGroupIndex).parts.emplace_back(part);
  }
  // Sorting has to come before the times, which follow from a group's place in the list. Three
  // groups get 0 to 1/3, 1/3 to 2/3 and 2/3 to 1.
  std::ranges::sort(partDefinitions, std::greater{}, &PartDefinition::sortingGroupIndex);

  const auto count = static_cast<float>(partDefinitions.size());
  for (float position = 0; PartDefinition & group : partDefinitions) {
    group.startTime = position / count;
    group.endTime = ++position / count;
  }
}

// Use the returned reference at once: adding another group can move the vector's elements.
ExplodeAnimation::PartDefinition& ExplodeAnimation::GetOrCreatePartDefinition(int sortingGroupIndex) {
  const auto found =
      std::ranges::find(partDefinitions, sortingGroupIndex, &PartDefinition::sortingGroupIndex);
  if (found != partDefinitions.end()) return *found;
  return partDefinitions.emplace_back(PartDefinition{.sortingGroupIndex = sortingGroupIndex});
}

void ExplodeAnimation::SetTimeTo(float time) {
  for (const PartDefinition& group : partDefinitions) {
    const float progress = InverseLerp(group.startTime, group.endTime, time);
    for (CarModelPart* part : group.parts) part->SetExplodeOffset(progress);
  }
}

// With four groups and a least share of 0.1, a time of 0.3 lies 0.2 into the second group. A
// forward drag is past its threshold of 0.1 and goes on to 0.5; a backward one is short of 0.9 and
// returns to 0.25.
float ExplodeAnimation::ClosestFullTime(float time, float changeDirection) const {
  if (!hasParts()) return 0;
  const float step = 1 / static_cast<float>(partDefinitions.size());
  const float wholeSteps = std::floor(time / step);
  const float fraction = (time - step * wholeSteps) / step;
  const float least = ExplodeSlider::settings().minValueWhenSwitch;
  const float threshold = changeDirection < 0 ? 1 - least : least;
  return Clamp01(step * (fraction > threshold ? wholeSteps + 1 : wholeSteps));
}

}  // namespace rivetta
