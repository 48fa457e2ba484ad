/*
 * Advances a piece towards its target by at most one step's reach, writes the position to the view
 * and reports the time left over. StartMove must come first; it leaves velocity alone, so speed
 * carries over from the last move unless the caller sets it.
 */
#include "match3/model/chips/ChipPhysics.h"

#include "match3/model/board/Match3Board.h"
#include "match3/model/board/Slot.h"
#include "match3/model/settings/Match3Settings.h"
#include "match3/view/TransformBehaviour.h"

namespace rivetta::NXMatch3 {

void ChipPhysics::StartMove(Vec3 from, Vec3 to, std::int64_t frameIndex, float currentTime) {
  lastMoveFrameIndex = frameIndex;
  lastMoveTime = currentTime;
  isActive = isFalling = true;
  currentPosition = movingFrom = from;
  movingTo = to;
}

UpdateResult ChipPhysics::OnUpdate(UpdateParams updateParams) {
  if (!isActive || !chip || !chip->slot) return {};
  // A move of no length, as out of a generator that has no gravity.
  if (isArrivedToDestination()) {
    // The empty result reports neither travel nor time left, so the caller does not take this for
    // an arrival.
    isActive = false;
    return {};
  }
  const Match3Board& board = chip->slot->board();
  lastMoveTime = board.currentTime;
  lastMoveFrameIndex = board.currentFrameIndex;

  const float fallSpeed = Accelerate(updateParams);
  const float reach = fallSpeed * updateParams.deltaTime;
  const Vec3 remaining = glm::abs(movingTo - currentPosition);
  // Both axes advance by the same reach, so the longer one decides when the move ends.
  const float distance = std::max(remaining.x, remaining.y);
  currentPosition = {MoveTowards(currentPosition.x, movingTo.x, reach),
                     MoveTowards(currentPosition.y, movingTo.y, reach), movingTo.z};
  if (auto* view = chip->GetComponentBehaviour<TransformBehaviour>()) view->SetLocalPosition(currentPosition);

  isActive = !isArrivedToDestination();
  // With 0.25 to go at speed 5 and 0.1 of time, the reach is 0.5 and 0.1 - 0.05 = 0.05 is left.
  return {.wasTraveling = true,
          .leftOverDeltaTime = distance < reach ? updateParams.deltaTime - distance / fallSpeed : 0};
}

float ChipPhysics::Accelerate(UpdateParams updateParams) {
  const GravitySettings& settings = Match3Settings::instance().gravitySettings;
  const float height = chip->slot->normalizedPositionWithinBoard().y;
  velocity = glm::max(velocity, settings.minVelocityRange.Lerp(height));

  // Once a step, however many cells the step's time lasts for.
  if (updateParams.udpateIteration == 0) {
    const float gain = settings.gravityRange.Lerp(height) * updateParams.deltaTime;
    if (currentPosition.x != movingTo.x) velocity.x += gain;
    if (currentPosition.y != movingTo.y) velocity.y += gain;
  }
  // The cap limits the answer; the stored velocity may be higher.
  return std::min(settings.maxVelocity, speed());
}

}  // namespace rivetta::NXMatch3
