/*
 * Picks a wheel position from the object's name, and places the object on the skeleton point of
 * that position. The two steps meet only in the `position` field, so one set by hand works just as
 * well as a guessed one.
 */
#include "car/geometry/CopyPositionFromSkeleton.h"

#include <utility>

#include "car/authoring/Names.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace rivetta {

void CopyPositionFromSkeleton::Reset() {
  using enum CarSkeletonDefinition::Position;
  const auto has = [this](std::string_view part) { return NameHas(gameObject(), part); };
  const bool isFront = has("front"), isRear = has("rear") || has("back");
  // The first row that fits wins, so the order matters: "rear_left_2" also contains "left" and
  // would end as Wheel_Rear_Left if the plain rear rows stood above the _2 rows. The short
  // suffixes are tried last. When no row fits, position keeps its value.
  const std::pair<bool, CarSkeletonDefinition::Position> guesses[] = {
      {isFront && has("left"), Wheel_Front_Left},
      {isFront && has("right"), Wheel_Front_Right},
      {isRear && has("right_2"), Wheel_Rear1_Right},
      {isRear && has("left_2"), Wheel_Rear1_Left},
      {isRear && has("right"), Wheel_Rear_Right},
      {isRear && has("left"), Wheel_Rear_Left},
      {has("_fl"), Wheel_Front_Left},
      {has("_fr"), Wheel_Front_Right},
      {has("_rl"), Wheel_Rear_Left},
      {has("_rr"), Wheel_Rear_Right}};
  for (const auto& [fits, guess] : guesses) {
    if (!fits) continue;
    position = guess;
    return;
  }
}

void CopyPositionFromSkeleton::CopyPosition() {
  const auto* skeleton = gameObject().GetComponentInParent<CarSkeletonDefinition>();
  if (!skeleton) return log::Error("No skeleton for car, can't copy {}", EnumName(position));
  const CarSkeletonDefinition::SkeletonPoint* point = skeleton->GetPoint(position);
  if (!point) return log::Error("No point on skeleton {} defined", EnumName(position));
  if (!point->transform) return log::Error("Transform null for skeleton on {} defined", EnumName(position));

  // The offset is read in the point's frame, whether or not the rotation is copied too.
  gameObject().SetPosition(point->transform->TransformPoint(localOffset));
  if (copyRotation) gameObject().SetRotation(point->transform->rotation());
}

}  // namespace rivetta
