// The fall of a piece from one cell's centre to the next. Gravity and the least speed depend on how
// high up the board the piece is; a move ends exactly on its target.
#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/core/Math.h"
#include "match3/model/chips/UpdateParams.h"

namespace rivetta::NXMatch3 {

class SlotComponent;

struct ChipPhysics {
  SlotComponent* chip = nullptr;  // the owner
  Vec3 movingFrom{0};
  Vec3 movingTo{0};
  Vec3 velocity{0};  // one speed per axis; the move uses the larger
  Vec3 currentPosition{0};
  bool isActive = false;
  bool isFalling = false;
  std::int64_t frameIndexWhenDeactivated = 0;
  // Long enough ago that a piece's first move never continues an earlier one.
  float lastMoveTime = -2;
  std::int64_t lastMoveFrameIndex = -2;

  float speed() const { return std::max(velocity.x, velocity.y); }
  void SetSpeed(float speed) { velocity.x = velocity.y = speed; }
  bool isArrivedToDestination() const { return currentPosition == movingTo; }

  void StartMove(Vec3 from, Vec3 to, std::int64_t frameIndex, float currentTime);
  UpdateResult OnUpdate(UpdateParams updateParams);

 private:
  // Answers the speed to move at.
  float Accelerate(UpdateParams updateParams);
};

}  // namespace rivetta::NXMatch3
