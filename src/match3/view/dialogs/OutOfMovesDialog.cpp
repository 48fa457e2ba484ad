/*
 * Show keeps the offer, the game, the goals and the two callbacks, then pushes the dialog.
 * OnEnable turns them into texts, goal tiles and one powerup tile for each entry in the offer. A
 * button press only passes the dialog to onYes or onNo, so it stays open until Hide is called.
 */
#include "match3/view/dialogs/OutOfMovesDialog.h"

#include <fmt/core.h>

#include <utility>

#include "app/helpers/NXUtil.h"
#include "app/navigation/NavigationManager.h"
#include "app/sound/NXSoundSystem.h"
#include "engine/render/Sprite.h"
#include "match3/game/Match3Game.h"
#include "match3/model/settings/Match3Settings.h"
#include "match3/view/hud/GoalsPanelGoal.h"
#include "meta/pregame/RankedBoostersContainer.h"
#include "services/storage/NXPlayerSettings.h"

namespace rivetta::NXMatch3 {

void OutOfMovesDialogPowerup::Init(ChipType powerupType, int count) {
  // A tile may be reused for another type, so whatever it showed before is hidden first.
  NXUtil::Hide(widgetsToHide);
  const auto* display = Match3Settings::instance().GetChipDisplaySettings(powerupType, ItemColor::Uncolored);
  for (const PowerupContainer& look : powerups) {
    if (look.powerupType != powerupType) continue;
    NXUtil::Show(look.container);
    // Without display settings the container still appears, with the picture it already had.
    if (display) NXUtil::SetSprite(look.image, Sprite::Find(display->displaySprite));
  }
  NXUtil::ChangeText(countLabel, fmt::format("+{}", count));
}

void OutOfMovesDialog::Show(MovesOffer made, Match3Game& board, const MultiLevelGoals& stageGoals,
                            OutOfMovesDelegate yes, OutOfMovesDelegate no) {
  offer = std::move(made);
  game = board;
  goals = &stageGoals;
  onYes = std::move(yes);
  onNo = std::move(no);
  NavigationManager::instance()->Push(this, true);
  NXSoundSystem::Play(SFXType::FlyIn);
}

// Pop names no screen, so this dialog must be the top one when it is hidden.
void OutOfMovesDialog::Hide() { NavigationManager::instance()->Pop(); }

void OutOfMovesDialog::OnEnable() {
  if (!game) return;
  // The patterns are data rather than literals, so they need fmt::runtime, and a malformed one
  // throws here instead of failing to compile.
  NXUtil::ChangeText(buttonLabel, fmt::format(fmt::runtime(playButtonFormat), offer.price.cost));
  NXUtil::ChangeText(movesCounterLabel, fmt::format(fmt::runtime(movesCountFormat), offer.movesCount));
  NXUtil::ChangeText(coinsLabel,
                     NXPlayerSettings::instance().walletManager.CurrencyCount(CurrencyType::coins));
  if (rankedBoosters) rankedBoosters->Init(game->initParams->giftBoosterLevel);
  ShowOpenGoals(goalsPool, *goals);

  // The order matters: tiles are released, handed out again, and the rest hidden. When an offer of
  // one powerup follows an offer of three, two tiles are left to hide.
  powerupsPool.Clear();
  for (const auto& [type, count] : offer.powerups)
    powerupsPool.Next<OutOfMovesDialogPowerup>(true)->Init(type, count);
  powerupsPool.HideNotUsed();
}

void OutOfMovesDialog::OnBuyClicked() {
  Call(onYes, *this);
  NXSoundSystem::Play(SFXType::ButtonPress);
}

void OutOfMovesDialog::OnNotBuyClicked() {
  Call(onNo, *this);
  NXSoundSystem::Play(SFXType::CancelPress);
}

}  // namespace rivetta::NXMatch3
