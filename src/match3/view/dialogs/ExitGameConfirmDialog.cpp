/*
 * Show stores what the dialog needs and pushes it, OnEnable fills it from those fields, and both
 * buttons end in Answer.
 */
#include "match3/view/dialogs/ExitGameConfirmDialog.h"

#include <utility>

#include "app/helpers/NXUtil.h"
#include "app/navigation/NavigationManager.h"
#include "app/sound/NXSoundSystem.h"
#include "engine/scene/RectTransform.h"
#include "match3/game/Match3Game.h"
#include "match3/view/hud/GoalsPanelGoal.h"
#include "meta/pregame/RankedBoostersContainer.h"

namespace rivetta::NXMatch3 {

void ExitGameConfirmDialog::Show(std::function<void(bool)> whenAnswered, const MultiLevelGoals& stageGoals,
                                 Match3Game& board) {
  // All three fields are set before the push, because OnEnable reads them when the dialog comes
  // up.
  onCompleteCallback = std::move(whenAnswered);
  goals = &stageGoals;
  game = board;
  NavigationManager::instance()->Push(this, true);
  NXSoundSystem::Play(SFXType::FlyIn);
}

void ExitGameConfirmDialog::OnEnable() {
  // If the dialog is enabled before any Show, game is empty and goals is null, so there is nothing
  // to fill in.
  if (!game) return;
  ShowOpenGoals(goalItemsPool, *goals);
  const bool costsALife = game->initParams->isLifeSpent;
  NXUtil::SetActive(lifeCost, costsALife);
  if (panel) {
    RectTransform& rect = panel->rect();
    rect.SetSizeDelta({rect.sizeDelta().x, costsALife ? heightWithLifeCost : heightWithoutLifeCost});
  }
  if (rankedContainer) rankedContainer->Init(game->initParams->giftBoosterLevel);
}

void ExitGameConfirmDialog::ButtonCallback_OnExit() { Answer(false); }
void ExitGameConfirmDialog::ButtonCallback_OnQuit() { Answer(true); }

void ExitGameConfirmDialog::Answer(bool shouldQuit) {
  // Popped before the callback runs, so that a screen the callback pushes is not the one taken
  // off.
  NavigationManager::instance()->Pop();
  Call(onCompleteCallback, shouldQuit);
  NXSoundSystem::Play(shouldQuit ? SFXType::ButtonConfirm : SFXType::CancelPress);
}

}  // namespace rivetta::NXMatch3
