// The way to a stage and back, what a win pays, and the small buttons at the top of the screen.
#include <fmt/core.h>

#include <utility>

#include "app/config/ConfigBase.h"
#include "app/dialogs/Dialog.h"
#include "app/helpers/NXUtil.h"
#include "app/navigation/NavigationManager.h"
#include "app/sound/NXSoundSystem.h"
#include "car/screen/AssembleCarScreen.h"
#include "engine/core/Log.h"
#include "match3/game/Match3Game.h"
#include "match3/game/Match3GameParams.h"
#include "match3/view/screen/GameScreen.h"
#include "meta/currency/CurrencyPanel.h"
#include "meta/home/StageFlow.h"
#include "meta/lives/EnergyManager.h"
#include "meta/lives/OutOfLivesDialog.h"
#include "meta/pregame/PreGameDialog.h"
#include "meta/rewards/MoneyPickupAnimation.h"
#include "rooms/talk/TalkingDialog.h"
#include "services/storage/NXPlayerSettings.h"

namespace rivetta {

namespace {

using NXMatch3::Match3GameParams;
using NXMatch3::Match3StagesDB;

// No stage counts as a normal one. A hard stage pays 160 in rubies or 2 in another currency;
// difficulties without a case of their own pay like normal, where the amount outside rubies comes
// from the pickup animation's settings.
int CashForFirstWin(const Match3StagesDB::Stage* stage, CurrencyType cash) {
  using enum Match3StagesDB::Stage::Difficulty;
  const bool isRuby = cash == CurrencyType::ruby;
  switch (stage ? stage->difficulty : Normal) {
    case Hard: return isRuby ? 160 : 2;
    case Nightmare: return isRuby ? 200 : 3;
    default: return isRuby ? 100 : MoneyPickupAnimation::settings().numberOfStars;
  }
}

// Half of the coins that the win sequence added.
int RubyBonus(const WinScreen::InitArguments& win) {
  constexpr float largestBonus = 50;
  // 30 added coins give 15 more rubies. 140 would give 70 and are held to 50, and a negative count
  // gives 0.
  return RoundToInt(Clamp(static_cast<float>(win.additionalCoins) / 2, 0.0f, largestBonus));
}

std::string MissingCashText(const std::optional<SingleCurrencyPrice>& price) {
  const WalletManager& wallet = NXPlayerSettings::instance().walletManager;
  // The text stays empty when no price was asked or the wallet covers it, so the amount named is a
  // real shortfall.
  if (!price || wallet.CanBuyItemWithPrice(*price)) return {};
  return fmt::format(R"({} <sprite name="UI_Menu_Icon_Cash"> needed to repair this part)",
                     wallet.GetMissingAmmount(*price).cost);
}

}  // namespace

// The price only serves to tell the player how much is missing; without one the dialog opens with
// no such line. Closing the dialog runs Init, which sets up again the screen that is put away
// here.
void AssembleCarScreen::ShowPregameDialog(std::optional<SingleCurrencyPrice> price) {
  StopReactingToClick();
  HideAllButtons();
  NXUtil::Hide(widgetsToHide);

  PreGameDialog::ShowParams offer{.stage = Match3StagesDB::instance()->currentStage(),
                                  .onHide = [this] { Init(); },
                                  .onStart = [this](auto params) { StartGame(std::move(params)); },
                                  .textToDisplay = MissingCashText(price),
                                  .paysCash = true};
  // Every stage but the first goes straight to the dialog. The offer is moved only on this path,
  // which returns, so it is still whole below.
  if (offer.stage->index != 0) return NavigationManager::Find<PreGameDialog>()->Show(std::move(offer));

  offer.gameParams = std::make_shared<Match3GameParams>();
  offer.gameParams->toSay = {{"Solve puzzles to earn cash", TalkCharacter::M_GoodJob}};
  // The talk outlives this function, so its callback keeps a copy of the offer. The copies share
  // one set of game parameters, and with it the line set above.
  NavigationManager::Find<TalkingDialog>()->Show(
      {.thingsToSay = {{"We'll need cash to fix this car!", TalkCharacter::M_ToolInHand}},
       .onComplete = [offer] { NavigationManager::Find<PreGameDialog>()->Show(offer); }});
}

void AssembleCarScreen::StartGame(std::shared_ptr<Match3GameParams> initParams) {
  // Without energy the prepared parameters are dropped. A refill leads back to the pregame dialog,
  // which starts over, and declining sets up the screen again.
  if (!EnergyManager::instance()->HasEnergyForOneLife()) {
    return StageFlow::OfferLives([this] { OnAllLifesRefilled(); }, [this] { Init(); });
  }
  // The background has to be settled before the next call, because the parameters are moved away
  // there. With no sprite set, the background is switched off.
  initParams->disableBackground = !gameBackgroundSprite;
  initParams->backgroundSprite = gameBackgroundSprite;
  StageFlow::StartCurrentStage(std::move(initParams), *this);

  // The scene went with this screen; it comes back, without the car, behind the boards.
  if (!scene()) return;
  SetCarInView(false);
  NXUtil::Show(scene());
}

void AssembleCarScreen::OnGameStarted(const NXMatch3::GameStartedParams& startedParams) {
  // StartGame only checks for energy; paying is left until the game reports its start.
  StageFlow::PayForStart(startedParams);
}

void AssembleCarScreen::OnGameComplete(const NXMatch3::GameCompleteParams& completeParams) {
  if (completeParams.isWin) return OnGameWon(completeParams);

  const bool offersStageAgain = StageFlow::LeaveLostLevel(completeParams, *this);
  NavigationManager::Find<NXMatch3::GameScreen>()->DestroyCreatedObjects();
  // The stage is offered again last, after the lost game's objects are gone, and not while the
  // screen is busy. It comes without a price, so no missing cash is mentioned.
  if (offersStageAgain && !isBusy()) ShowPregameDialog();
}

void AssembleCarScreen::OnGameWon(const NXMatch3::GameCompleteParams& result) {
  const CurrencyType cash = ConfigBase::instance().carPartsCurrencyType();
  const auto win = StageFlow::NewWinArguments(result, cash);
  win->onMiddle = [this] { OnWinScreenAnimationMiddle(); };
  win->prizeSprite = "ui/prizes/cash";
  win->starRect = starRect;
  win->coinRect = coinRect;
  win->currencyPanel = currencyPanel;
  const Match3StagesDB::Stage* stage = result.game->initParams->stage;
  // The payout is worked out when the win flow asks for it, from the arguments as they stand then,
  // so the bonus sees the added coins. A hard stage won for rubies with 30 added coins pays 160 +
  // 15 = 175.
  StageFlow::Win(result, win, [stage, cash](WinScreen::InitArguments& won) {
    won.getsStars = CashForFirstWin(stage, cash);
    if (cash == CurrencyType::ruby) won.getsStars += RubyBonus(won);
    return SingleCurrencyPrice{static_cast<int>(won.getsStars), cash};
  });
}

void AssembleCarScreen::OnWinScreenAnimationMiddle() {
  // The labels are refreshed here only if leaving the level succeeded;
  // OnWinScreenAnimationComplete refreshes them in any case.
  if (StageFlow::LeaveWonLevel(*this)) currencyPanel->SetLabels();
}

void AssembleCarScreen::OnWinScreenAnimationComplete() {
  NavigationManager::instance()->Pop();
  NavigationManager::Find<NXMatch3::GameScreen>()->DestroyCreatedObjects();
  currencyPanel->SetLabels();
}

void AssembleCarScreen::OnCoinsGiven() { currencyPanel->SetLabels(); }

void AssembleCarScreen::OnAllLifesRefilled() {
  // A refill from no lives brings the first life and all of them in one update, and the offer answers both.
  // Hiding it twice would pop what came up after it: on the first stage, where only the talk comes up, this
  // screen itself.
  const NavigationManager& navigation = *NavigationManager::instance();
  if (!navigation.IsCurrentScreen(navigation.GetObject<OutOfLivesDialog>())) return;
  StageFlow::HideLivesOffer();
  ShowPregameDialog();
}

void AssembleCarScreen::ButtonCallback_OnLivesClicked() {
  log::Info("ON LIVES CLICKED");
  NXSoundSystem::Play(SFXType::ButtonPress);
  // Nothing waits for the lives here, unlike in StartGame, so a refill has no callback and closing
  // the offer just sets up the screen. When no refill is possible, a short explanation appears
  // instead.
  if (StageFlow::canRefillLives()) return StageFlow::OfferLives({}, [this] { Init(); });
  Dialog::instance()->Show("Lives in the match 3 game", "Ok");
}

void AssembleCarScreen::ButtonCallback_OnSettingsButtonPress() { StageFlow::OpenSettings(); }

void AssembleCarScreen::ButtonCallback_OnStarsPressed() {
  Dialog::instance()->Show("Play match 3 games to earn cash to repair cars", "Ok");
}

}  // namespace rivetta
