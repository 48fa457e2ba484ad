// The idle jump of pickups and powerups. It is timed by the board's clock, so that pieces with the
// same settings jump in a wave that runs across the board.
#pragma once

#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/data/Fields.h"

namespace rivetta::NXMatch3 {

class Chip;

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

  void Update(Chip& chip, float deltaTime);

 private:
  Routine DoAnimateJump(Chip* chip);
  void ShowPose(const Chip& chip, float progress) const;

  const Settings& settings;
  Routine animation;
  float deltaTime_ = 0;
};

}  // namespace rivetta::NXMatch3
