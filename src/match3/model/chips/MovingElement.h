// Falls and rides belts in place of a chip, for an obstacle that must move although its cell holds
// none (an empty basket). It leaves the game as soon as nothing in its cell asks for it.
#pragma once

#include "match3/model/chips/FallingPiece.h"

namespace rivetta::NXMatch3 {

class MovingElement final : public FallingPiece {
 public:
  void OnUpdate(float deltaTime) override;
};

}  // namespace rivetta::NXMatch3
