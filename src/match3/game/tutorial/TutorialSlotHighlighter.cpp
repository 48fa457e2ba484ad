/*
 * Keeps two ways of dimming apart: the board's background with a cut-out drawn by the game's
 * outlines, and the mask of the level screen. Hide turns both off.
 */
#include "match3/game/tutorial/TutorialSlotHighlighter.h"

#include "app/helpers/NXUtil.h"
#include "match3/game/Match3Game.h"

namespace rivetta::NXMatch3 {

void TutorialSlotHighlighter::Show(TilesSlotsProvider& cells) {
  SetActive(true);
  game.outlines->DrawCutOut(cells);
}

void TutorialSlotHighlighter::ShowGameScreenTutorialMask() {
  if (!game.gameScreen) return;
  game.gameScreen->SetTutorialMaskActive(true);
  // Only the background goes, so that the two do not dim on top of each other; the cut-out stays
  // as it was.
  SetTutorialBackgroundActive(false);
}

void TutorialSlotHighlighter::Hide() {
  SetActive(false);
  if (game.gameScreen) game.gameScreen->SetTutorialMaskActive(false);
}

void TutorialSlotHighlighter::SetActive(bool active) {
  SetTutorialBackgroundActive(active);
  game.outlines->SetCutOutActive(active);
}

void TutorialSlotHighlighter::SetTutorialBackgroundActive(bool active) {
  NXUtil::SetActive(tutorialBackground, active);
}

}  // namespace rivetta::NXMatch3
