// Fades in a chip that is made beyond the edge of the board, as it falls towards its first cell, so that it
// does not spring out of the sky. It switches itself off for good once the chip is solid.
#pragma once

#include "engine/render/RenderGroup.h"

namespace rivetta::NXMatch3 {

class EntryFade : public RenderGroup {
 public:
  void Apply(GroupState& state) const override { state.alpha *= alpha; }

 private:
  void Start() override;
  void LateUpdate() override;

  Vec3 origin{};
  float alpha = 1;
};

}  // namespace rivetta::NXMatch3
