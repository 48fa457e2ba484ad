// From the play button into a stage, and back with its reward.
#include <utility>

#include "app/helpers/NXUtil.h"
#include "app/navigation/NavigationManager.h"
#include "meta/currency/CurrencyPanel.h"
#include "meta/home/StageFlow.h"
#include "meta/lives/EnergyManager.h"
#include "meta/lives/OutOfLivesDialog.h"
#include "meta/rewards/MoneyPickupAnimation.h"
#include "rooms/screen/DecorateRoomScreen.h"

namespace rivetta {

using namespace NXMatch3;

void DecorateRoomScreen::ShowPregameDialog() {
  HideSelectionUI();
  uiVisualItems.clear();
  NXUtil::Hide(parts.widgetsToHide);
  NavigationManager::Find<PreGameDialog>()->Show(Match3StagesDB::instance()->currentStage(), this,
                                                 [this] { Init(); });
}

void DecorateRoomScreen::StartGame(std::shared_ptr<Match3GameParams> params) {
  if (EnergyManager::instance()->HasEnergyForOneLife()) {
    StageFlow::StartCurrentStage(std::move(params), *this);
  } else {
    StageFlow::OfferLives([this] { OnAllLifesRefilled(); }, [this] { OnFirstLifeRefilled(); },
                          [this] { Init(); });
  }
}

void DecorateRoomScreen::OnAllLifesRefilled() { OnLivesRefilled(); }

void DecorateRoomScreen::OnFirstLifeRefilled() { OnLivesRefilled(); }

void DecorateRoomScreen::OnLivesRefilled() {
  // A refill from no lives brings the first life and all of them in one update, and the offer answers both.
  // Hiding it twice would pop what came up after it: the pre-game dialog, or the sync screen, beneath which
  // this screen would then refresh itself.
  const NavigationManager& navigation = *NavigationManager::instance();
  if (!navigation.IsCurrentScreen(navigation.GetObject<OutOfLivesDialog>())) return;
  StageFlow::HideLivesOffer();
  // Closing the offer may have started a sync, over which no dialog may be put.
  if (isLive()) ShowPregameDialog();
}

void DecorateRoomScreen::OnGameStarted(const GameStartedParams& params) { StageFlow::PayForStart(params); }

void DecorateRoomScreen::OnGameComplete(const GameCompleteParams& result) {
  if (!result.isWin) {
    if (StageFlow::LeaveLostLevel(result, *this)) ShowPregameDialog();
    return;
  }

  auto arguments = StageFlow::NewWinArguments(result, CurrencyType::diamonds);
  arguments->onMiddle = [this] { OnWinScreenAnimationMiddle(); };
  arguments->decorateRoomScreen = this;
  arguments->currencyPanel = parts.currencyPanel;
  arguments->starRect = parts.starRect;
  arguments->coinRect = parts.coinRect;
  StageFlow::Win(result, std::move(arguments), [](WinScreen::InitArguments&) {
    return SingleCurrencyPrice{MoneyPickupAnimation::settings().numberOfStars, CurrencyType::diamonds};
  });
}

void DecorateRoomScreen::OnWinScreenAnimationMiddle() {
  if (StageFlow::LeaveWonLevel(*this)) parts.currencyPanel->SetLabels();
}

}  // namespace rivetta
