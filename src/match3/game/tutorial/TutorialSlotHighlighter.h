// Dims the screen around a set of cells: for a tutorial step, and while a hammer is being aimed.
#pragma once

#include "engine/core/Handle.h"

namespace rivetta {
class GameObject;
}

namespace rivetta::NXMatch3 {

class Match3Game;
class TilesSlotsProvider;

class TutorialSlotHighlighter {
 public:
  explicit TutorialSlotHighlighter(Match3Game& game) : game(game) {}

  void Show(TilesSlotsProvider& cells);
  // Dims with the level screen's mask, which covers the HUD too, instead of the board's own.
  void ShowGameScreenTutorialMask();
  void Hide();
  void SetActive(bool active);
  void SetTutorialBackgroundActive(bool active);

  Handle<GameObject> tutorialBackground;

 private:
  Match3Game& game;
};

}  // namespace rivetta::NXMatch3
