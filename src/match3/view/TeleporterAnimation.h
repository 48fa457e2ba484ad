// Carries a piece through a portal in two straight moves: one cell into the entrance pipe, then one
// cell out of the exit pipe. It accelerates like a fall and hands back the time that it does not need.
// The timing is the same with and without pipes and views.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "match3/model/IntVector2.h"
#include "match3/model/chips/UpdateParams.h"

namespace rivetta::NXMatch3 {

class Match3Game;
class PipeBehaviour;
class SlotComponent;

class TeleporterAnimation {
 public:
  struct MoveParams {
    Match3Game* game = nullptr;
    SlotComponent* chip = nullptr;  // the piece, which owns this animation
    float initialSpeed = 0;
    Handle<PipeBehaviour> entrancePipe{};
    IntVector2 positionToMoveFrom{};
    IntVector2 directionToMoveFrom{};
    Handle<PipeBehaviour> exitPipe{};
    IntVector2 positionToMoveTo{};
    IntVector2 directionToMoveTo{};
    std::int64_t currentFrameIndex = 0;
    float currentTime = 0;
  };

  Vec3 currentPosition{0};
  float currentSpeed = 0;
  // The board's time and frame when the piece last moved.
  float lastMoveTime = -2;
  std::int64_t lastMoveFrame = -2;

  void StartMove(const MoveParams& params);
  UpdateResult OnUpdate(UpdateParams updateParams);
  bool isActive() const { return activeMoveIndex < moves.size(); }

  static void SetPipeScale(PipeBehaviour* pipe, float scale);

 private:
  struct LinearMove {
    Vec3 startPosition{0};
    Vec3 endPosition{0};
    bool isStarted = false;
    bool resetVisuallyWhenStart = false;
    Handle<PipeBehaviour> pipe{};
    bool isEntrance = false;
  };

  void Begin(LinearMove& move);
  void Finish(const LinearMove& move);
  void Accelerate(UpdateParams updateParams);
  // Answers the time left over.
  float MoveToward(Vec3 end, float deltaTime);
  void PoseView(const LinearMove& move) const;

  std::vector<LinearMove> moves;
  std::size_t activeMoveIndex = 0;
  MoveParams mp;
};

}  // namespace rivetta::NXMatch3
