/*
 * Carries a chip through a pair of pipes in two straight legs, into the entrance and out of the
 * exit. StartMove lays out both legs, and each OnUpdate then advances the active one: it begins
 * the leg if needed, updates the speed, moves, finishes the leg on arrival and poses the view.
 * Speed carries over from one leg to the next, and time not used by a step is returned to the
 * caller.
 */
#include "match3/view/TeleporterAnimation.h"

#include <algorithm>
#include <cmath>

#include "match3/game/Match3Game.h"
#include "match3/model/board/SlotComponent.h"
#include "match3/model/settings/Match3Settings.h"
#include "match3/view/TransformBehaviour.h"
#include "match3/view/effects/Match3Particles.h"
#include "match3/view/elements/PipeBehaviour.h"
#include "match3/view/pieces/ChipBehaviour.h"

namespace rivetta::NXMatch3 {

namespace {

constexpr float arrivalDistance = 0.00001f;

// Asked for at each use, since an experiment can switch the asset.
const PipeSettings& Tuning() { return Match3Settings::instance().pipeSettings; }

void PuffAtMouth(Match3Game& game, const PipeBehaviour* pipe, PositionType effect) {
  if (!pipe || !pipe->exitTransform) return;
  game.particles->CreateParticlesWorld(pipe->exitTransform->position(), effect, ChipType::Chip,
                                       ItemColor::Unknown);
}

}  // namespace

void TeleporterAnimation::StartMove(const MoveParams& params) {
  mp = params;
  lastMoveFrame = mp.currentFrameIndex;
  lastMoveTime = mp.currentTime;
  const auto centre = [this](IntVector2 cell) {
    return mp.game ? mp.game->LocalPositionOfCenter(cell) : Vec3{0};
  };
  // Going from (3,0) with direction (0,-1) to (5,7) with the same direction, the first leg runs
  // from (3,0) to (3,-1) and the second from (5,8) to (5,7).
  moves = {{.startPosition = centre(mp.positionToMoveFrom),
            .endPosition = centre(mp.positionToMoveFrom + mp.directionToMoveFrom),
            .pipe = mp.entrancePipe,
            .isEntrance = true},
           {.startPosition = centre(mp.positionToMoveTo - mp.directionToMoveTo),
            .endPosition = centre(mp.positionToMoveTo),
            .resetVisuallyWhenStart = true,
            .pipe = mp.exitPipe}};
  currentSpeed = mp.initialSpeed;
  activeMoveIndex = 0;
}

UpdateResult TeleporterAnimation::OnUpdate(UpdateParams updateParams) {
  if (!isActive() || !mp.game) return {};
  lastMoveTime = mp.game->board->currentTime;
  lastMoveFrame = mp.game->board->currentFrameIndex;

  LinearMove& move = moves[activeMoveIndex];
  if (!move.isStarted) Begin(move);
  Accelerate(updateParams);
  const float timeLeft = MoveToward(move.endPosition, updateParams.deltaTime);
  // Finish must come before PoseView: it advances activeMoveIndex, and PoseView picks its scales
  // by isActive(), so the chip regains full size as the last leg ends. The reference still names
  // the leg just travelled.
  if (glm::distance(currentPosition, move.endPosition) < arrivalDistance) Finish(move);
  PoseView(move);
  return {.wasTraveling = true, .leftOverDeltaTime = timeLeft};
}

void TeleporterAnimation::SetPipeScale(PipeBehaviour* pipe, float scale) {
  if (pipe) pipe->SetScale(scale);
}

// Runs on a leg's first update rather than in StartMove, so the exit pipe swells only when the
// chip gets there. Setting currentPosition is what makes the chip jump between the pipes.
void TeleporterAnimation::Begin(LinearMove& move) {
  SetPipeScale(move.pipe, Tuning().pipeScale);
  currentPosition = move.startPosition;
  auto* chipView = mp.chip ? mp.chip->GetComponentBehaviour<ChipBehaviour>() : nullptr;
  if (move.resetVisuallyWhenStart && chipView) {
    // Or the cloth would trail across the board from the entrance.
    chipView->SetLocalPosition(currentPosition);
    chipView->ResetCloth();
  }
  if (move.isEntrance) PuffAtMouth(*mp.game, move.pipe, PositionType::PipeEnterParticle);
  move.isStarted = true;
}

void TeleporterAnimation::Finish(const LinearMove& move) {
  if (!move.isEntrance) PuffAtMouth(*mp.game, move.pipe, PositionType::PipeExitParticle);
  SetPipeScale(move.pipe, 1);
  ++activeMoveIndex;
}

void TeleporterAnimation::Accelerate(UpdateParams updateParams) {
  const PipeSettings& settings = Tuning();
  // Gravity is added only in iteration 0, so further iterations that use up leftover time do not
  // add it again.
  if (updateParams.udpateIteration == 0) currentSpeed += settings.gravity * updateParams.deltaTime;
  // The upper limit is applied last, so maxVelocity wins if the two limits conflict.
  currentSpeed = std::min(std::max(currentSpeed, settings.minVelocity), settings.maxVelocity);
}

float TeleporterAnimation::MoveToward(Vec3 end, float deltaTime) {
  // Both axes move by the same step, so the larger gap decides when the chip arrives.
  const float distance = std::max(std::abs(currentPosition.x - end.x), std::abs(currentPosition.y - end.y));
  const float step = currentSpeed * deltaTime;
  currentPosition = {MoveTowards(currentPosition.x, end.x, step), MoveTowards(currentPosition.y, end.y, step),
                     end.z};
  // With 0.25 to go at speed 5 and a deltaTime of 0.1, the step is 0.5 and 0.05 is left over. At
  // speed 0 the step cannot exceed the distance, so there is no division by zero.
  return step > distance ? deltaTime - distance / currentSpeed : 0;
}

// The squash bypasses the view's channels, so the next change of any of them undoes it.
void TeleporterAnimation::PoseView(const LinearMove& move) const {
  auto* view = mp.chip ? mp.chip->GetComponentBehaviour<TransformBehaviour>() : nullptr;
  if (!view) return;
  view->SetLocalPosition(currentPosition);
  if (!view->scalerTransform) return;

  const float across = isActive() ? Tuning().scale : 1;
  const float along = isActive() ? Tuning().orthoScale : 1;
  // The leg's direction decides which axis takes the lengthwise scale.
  const bool isHorizontal = move.endPosition.x != move.startPosition.x;
  view->scalerTransform->SetLocalScale(isHorizontal ? Vec3{along, across, 1} : Vec3{across, along, 1});
}

}  // namespace rivetta::NXMatch3
