/*
 * Starts a piece's moves and spends a step's time on them. A new move goes to the fall physics or,
 * through a portal, to the teleport animation, and Travel then advances whichever is active.
 * Arriving applies the cell's gravity again, so one step can chain several moves, and speed
 * carries over between moves in the same step or the next.
 */
#include "match3/model/chips/FallingPiece.h"

#include <algorithm>

#include "match3/game/Match3Game.h"
#include "match3/model/board/Slot.h"
#include "match3/model/settings/Match3Settings.h"

namespace rivetta::NXMatch3 {

std::int64_t FallingPiece::lastMoveFrameIndex() const {
  return std::max(physics.lastMoveFrameIndex, teleportAnimation.lastMoveFrame);
}

float FallingPiece::lastMoveTime() const {
  return std::max(physics.lastMoveTime, teleportAnimation.lastMoveTime);
}

void FallingPiece::OnCreatedBySlot(Slot* toSlot) {
  // The piece starts one cell back against each force: with a force of (0, -1) on cell (4, 8), it
  // comes from (4, 9).
  IntVector2 outside = toSlot->position;
  for (IntVector2 force : toSlot->gravity.forceDirections()) outside -= force;

  const Match3Board& board = toSlot->board();
  physics.StartMove(toSlot->game->LocalPositionOfCenter(outside), toSlot->localPositionOfCenter(),
                    board.currentFrameIndex, board.currentTime);
  toSlot->OnSlotComponentMadeATransformChange(this);
}

void FallingPiece::OnMovedBySlotGravity(Slot* fromSlot, Slot* toSlot, MoveContentsToSlotParams moveParams) {
  const Match3Board& board = toSlot->board();
  // Must be read before physics.StartMove, which stamps the current frame and would make every
  // fall look like a continued one.
  const std::optional<float> continuedSpeed = ContinuedSpeed(board.currentFrameIndex);

  if (moveParams.isFromPortal) {
    // Only cells that have gravity are linked by a portal.
    teleportAnimation.StartMove({.game = toSlot->game,
                                 .chip = this,
                                 .initialSpeed = continuedSpeed.value_or(0),
                                 .entrancePipe = fromSlot->entrancePipe,
                                 .positionToMoveFrom = fromSlot->position,
                                 .directionToMoveFrom = fromSlot->gravity.forceDirections().front(),
                                 .exitPipe = toSlot->exitPipe,
                                 .positionToMoveTo = toSlot->position,
                                 .directionToMoveTo = toSlot->gravity.forceDirections().front(),
                                 .currentFrameIndex = board.currentFrameIndex,
                                 .currentTime = board.currentTime});
  } else {
    physics.SetSpeed(continuedSpeed.value_or(0));
    physics.StartMove(fromSlot->localPositionOfCenter(), toSlot->localPositionOfCenter(),
                      board.currentFrameIndex, board.currentTime);
  }

  // Only a piece that was at rest counts as starting.
  if (!continuedSpeed) toSlot->OnSlotComponentMadeAStartMove({fromSlot, toSlot, this});
  toSlot->OnSlotComponentMadeATransformChange(this);
}

// A piece that moved in this step or the one before goes on at its speed.
std::optional<float> FallingPiece::ContinuedSpeed(std::int64_t frameIndex) const {
  if (frameIndex - physics.lastMoveFrameIndex <= 1) return physics.speed();
  if (frameIndex - teleportAnimation.lastMoveFrame > 1) return std::nullopt;
  // Speed gained in a pipe is capped before it is carried on.
  return std::min(teleportAnimation.currentSpeed,
                  Match3Settings::instance().pipeSettings.maxContinueVelocity);
}

// On arrival the cell applies its gravity at once, which may move the piece on: `slot` changes under this
// loop.
bool FallingPiece::Travel(float deltaTime) {
  if (!isMoving()) return !slot->isChipGravitySuspended();

  for (UpdateParams fall{.deltaTime = deltaTime};; ++fall.udpateIteration) {
    // A pipe may lead straight into another, so this runs until no pipe move is active or the time
    // is spent.
    for (float pipeIteration = 0; teleportAnimation.isActive(); ++pipeIteration) {
      const UpdateResult result = teleportAnimation.OnUpdate({pipeIteration, fall.deltaTime});
      if (result.wasTraveling && !teleportAnimation.isActive()) slot->ApplySlotGravity();
      fall.deltaTime = result.leftOverDeltaTime;
      if (fall.deltaTime <= 0) return true;
    }
    // Tested on each pass, since arriving may have put the piece in another cell with a lock of
    // its own.
    if (slot->isChipGravitySuspended()) return false;

    // If gravity began no further move, physics is inactive and answers an empty result, whose
    // zero time ends the loop.
    const UpdateResult result = physics.OnUpdate(fall);
    if (result.wasTraveling && !physics.isActive) slot->ApplySlotGravity();
    fall.deltaTime = result.leftOverDeltaTime;
    if (fall.deltaTime <= 0) return true;
  }
}

}  // namespace rivetta::NXMatch3
