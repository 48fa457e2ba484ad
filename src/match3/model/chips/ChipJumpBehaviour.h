// The idle jump of pickups and powerups. It is timed by the board's clock, so that pieces with the
// same settings jump in a wave that runs across the board.
#pragma once

#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/data/Fields.h"

namespace rivetta::NXMatch3 {

class Match3Board;
class TransformBehaviour;

class ChipJumpBehaviour {
 public:
  struct Settings {
    Vec3 startOffset{0};
    Vec3 offset{0};
    bool useStartScale = false;
    Vec3 startScale{1};
    Vec3 scale{0};
    float rotationAngle = 0;
    float duration = 0;
    Curve animationCurve;
    float delay = 0;
    float delayPerX = 0;
    RIVETTA_FIELDS(startOffset, offset, useStartScale, startScale, scale, rotationAngle, duration,
                   animationCurve, delay, delayPerX)
  };

  bool isActive = true;

  // The settings must outlive the behaviour.
  explicit ChipJumpBehaviour(const Settings& settings) : settings(settings) {}

  void Update(const Match3Board& board, TransformBehaviour& chipView, float deltaTime);

 private:
  Routine DoAnimateJump(const Match3Board* board);
  Routine WaitForWave(const Match3Board* board, float* time);
  void ShowPose(float progress) const;

  const Settings& settings;
  Routine animation;
  TransformBehaviour* view = nullptr;  // of the current update
  float deltaTime_ = 0;
};

}  // namespace rivetta::NXMatch3
