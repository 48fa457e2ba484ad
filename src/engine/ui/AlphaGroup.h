// Fades everything on and beneath its object, and can take it all out of play. Nested groups multiply.
#pragma once

#include "engine/input/PointerTarget.h"
#include "engine/render/RenderGroup.h"

namespace rivetta {

class AlphaGroup : public RenderGroup, public IPointerFilter {
 public:
  // Off makes the controls beneath it ignore pointers; they still stop them.
  bool interactable = true;
  // Off lets pointers through.
  bool blocksRaycasts = true;

  float alpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = Clamp01(alpha); }

  void Apply(GroupState& state) const override { state.alpha *= alpha_; }
  bool AdmitsPointers() const override { return blocksRaycasts; }

 private:
  float alpha_ = 1;
};

}  // namespace rivetta
