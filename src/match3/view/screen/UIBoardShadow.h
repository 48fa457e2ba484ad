// The shadow that a board casts on the ground. It follows the board through the slides, and is fainter under
// one that does not fill the play area's height.
#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace rivetta {
class Image;
}

namespace rivetta::NXMatch3 {

class Match3Game;

class UIBoardShadow : public Component {
 public:
  void Init(Match3Game& owner);

  Handle<Image> shadowImage;
  Color normalColor;

 private:
  void LateUpdate() override { SetPosition(); }
  void SetPosition();

  Handle<Match3Game> game;
};

}  // namespace rivetta::NXMatch3
