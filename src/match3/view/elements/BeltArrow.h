// Keeps the arrows on a belt's plate pointing the way that the belt runs under it.
#pragma once

#include "engine/scene/Component.h"

namespace rivetta::NXMatch3 {

class Match3Game;

// On a direct or indirect child of the plate.
class BeltArrow final : public Component {
 public:
  explicit BeltArrow(Handle<Match3Game> game) : game(game) {}

 private:
  void Start() override;
  void LateUpdate() override;
  // The present angle where there is no belt, as inside a pipe.
  float beltAngle() const;

  Handle<Match3Game> game;
  float angle = 0;
};

}  // namespace rivetta::NXMatch3
