// The level screen as its boards see it: each request is handed on to the part that shows it.
#include <utility>

#include "app/helpers/NXUtil.h"
#include "engine/ui/Label.h"
#include "match3/view/banners/GameTapToContinueContainer.h"
#include "match3/view/banners/MovesContainer.h"
#include "match3/view/banners/RankedBoostersStartAnimation.h"
#include "match3/view/banners/WellDoneContainer.h"
#include "match3/view/dialogs/BuyPowerupDialog.h"
#include "match3/view/hud/GoalsPanel.h"
#include "match3/view/hud/GoalsPanelGoal.h"
#include "match3/view/hud/PowerupsPanel.h"
#include "match3/view/screen/GameScreen.h"
#include "match3/view/screen/TutorialHandController.h"

namespace rivetta::NXMatch3 {

RectTransform* GameScreen::gamePlayAreaContainer() { return &parts.gamePlayAreaContainer->rect(); }
// The result is in this screen object's own space, so it fits as a local position only directly
// under the screen, not under a part that has an offset or scale of its own.
Vec3 GameScreen::WorldToScreenLocal(Vec3 world) { return gameObject().InverseTransformPoint(world); }

GameObject* GameScreen::goalsPanel() { return parts.goalsPanel->goalsContainer; }
// Null when the goals panel has no widget for the goal, so a caller has to check before it aims
// anything at the widget.
GameObject* GameScreen::GoalWidget(const GoalBase* goal) {
  const GoalsPanelGoal* widget = parts.goalsPanel->GetGoal(goal);
  return widget ? &widget->gameObject() : nullptr;
}
// The address of a reference, so unlike GoalWidget this has no null answer; the panel and its
// label have to be set beforehand.
GameObject* GameScreen::movesCountLabel() { return &parts.goalsPanel->movesCountLabel->gameObject(); }
GameObject* GameScreen::coinsTransform() { return parts.goalsPanel->coinsTransform; }

// A goal that the panel does not show is passed over in silence.
void GameScreen::UpdateCollectedCount(const GoalBase& goal) {
  if (GoalsPanelGoal* widget = parts.goalsPanel->GetGoal(&goal)) widget->UpdateCollectedCount();
}
void GameScreen::UpdateMovesCount() { parts.goalsPanel->UpdateMovesCount(); }
void GameScreen::UpdateScore() { parts.goalsPanel->UpdateScore(); }
void GameScreen::ShowCoins() { parts.goalsPanel->ShowCoins(); }
void GameScreen::SetCoinsCount(std::int64_t count) { parts.goalsPanel->SetCoinsCount(count); }

void GameScreen::RefreshPowerups() { parts.powerupsPanel->Refresh(); }
void GameScreen::ReinitPowerups() { parts.powerupsPanel->ReinitPowerups(); }
void GameScreen::ShowArrowsOnAvailablePowerups() { parts.powerupsPanel->ShowArrowsOnAvailablePowerups(); }
// onComplete may run before this returns: with nothing to offer it gets false at once and no
// dialog opens. A caller must therefore have its own state in order before the call.
void GameScreen::ShowBuyPowerupDialog(HammerBooster& powerup, std::function<void(bool)> onComplete) {
  PowerupsDB* catalogue = PowerupsDB::instance();
  // A missing catalogue and a type that the catalogue lacks both end up as null here, so the one
  // check below covers the two.
  PowerupsDB::PowerupDefinition* offered = catalogue ? catalogue->Powerup(powerup.type) : nullptr;
  if (!offered) return Call(onComplete, false);
  BuyPowerupDialog::Show(*offered, std::move(onComplete));
}

void GameScreen::ShowMovesBanner(const std::string& text) { parts.movesContainer->Show(text); }
// Nothing here keeps or steps the routine. It belongs to the caller, who has to await it, as with
// the one for hiding.
Routine GameScreen::DoShowShuffleBanner() { return parts.shuffleContainer->DoShow(); }
Routine GameScreen::DoHideShuffleBanner() { return parts.shuffleContainer->DoHide(); }
void GameScreen::ShowWellDone(Action onComplete) { parts.wellDoneContainer->Show(std::move(onComplete)); }
void GameScreen::ShowConfetti() { NXUtil::Show(parts.conffettiParticle); }
void GameScreen::ShowTapToContinue(Action onTapped) {
  parts.tapToContinueContainer->Show(std::move(onTapped));
}
void GameScreen::HideTapToContinue() { parts.tapToContinueContainer->Hide(); }
void GameScreen::ShowRankedBoosters(int giftBoosterLevel) {
  parts.rankedBoostersStartAnimation->Show(giftBoosterLevel);
}
// Read from the animation itself, so that whoever waits for the boosters goes by the same value as
// the part that shows them.
float GameScreen::rankedBoosterDelay() const { return parts.rankedBoostersStartAnimation->boosterDelay; }

void GameScreen::SetTutorialMaskActive(bool active) { NXUtil::SetActive(parts.tutorialMask, active); }
// Both points are in the space of the hand's parent. isTap picks the timing and nothing more:
// whether the hand glides depends on the distance between the points, so a tap should pass the
// same point twice.
void GameScreen::ShowTutorialHand(Vec3 start, Vec3 end, bool isTap) {
  // The settings are copied into the arguments, so the hand keeps its own set for as long as the
  // gesture runs.
  parts.tutorialHand->Show({.startLocalPosition = start,
                            .endLocalPosition = end,
                            .repeat = true,
                            .settings = isTap ? TutorialHandController::tutorialTouchSettings()
                                              : TutorialHandController::tutorialSwipeSettings()});
}
// Needed after each ShowTutorialHand, which asks for a repeating gesture that does not end by
// itself.
void GameScreen::HideTutorialHand() { parts.tutorialHand->Hide(); }

}  // namespace rivetta::NXMatch3
