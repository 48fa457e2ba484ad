#include "meta/home/StageFlow.h"

#include <utility>

#include "app/config/ConfigBase.h"
#include "app/dialogs/Dialog.h"
#include "app/navigation/NavigationManager.h"
#include "app/sound/NXSoundSystem.h"
#include "match3/game/Match3Game.h"
#include "match3/game/Match3GameListener.h"
#include "match3/game/Match3GameParams.h"
#include "match3/view/screen/GameScreen.h"
#include "meta/gifts/GiftBoxScreen.h"
#include "meta/gifts/GiftsDefinitionDB.h"
#include "meta/inventory/PlayerInventory.h"
#include "meta/lives/EnergyManager.h"
#include "meta/lives/OutOfLivesDialog.h"
#include "meta/rating/RateCallerSettings.h"
#include "meta/rating/RatingScreen.h"
#include "meta/wallet/Exchange.h"
#include "services/storage/NXPlayerSettings.h"

namespace rivetta::StageFlow {

using namespace NXMatch3;

namespace {

constexpr int coinsPerWin = 50;

NavigationManager& Stack() { return *NavigationManager::instance(); }
WalletManager& Wallet() { return NXPlayerSettings::instance().walletManager; }
Match3StagesDB::Stage& CurrentStage() { return *Match3StagesDB::instance()->currentStage(); }

void AddLevels(Match3GameParams& params, const Match3StagesDB::Stage& stage) {
  if (const LevelDefinition* level = stage.levelReference.level()) params.level = *level;
  for (const auto& reference : stage.multiLevelReference) {
    if (const LevelDefinition* level = reference.level()) params.levelsList.push_back(*level);
  }
}

void AddBuildupBoosters(Match3GameParams& params) {
  const auto* gift = GiftsDefinitionDB::instance()->buildupBooster.GetBoosterGift();
  if (!gift) return;
  params.giftBoosterLevel = gift->level;
  params.activeBoosters.insert(params.activeBoosters.end(), gift->boosterConfig.begin(),
                               gift->boosterConfig.end());
}

// A notice over the level, such as that an exchange could not be saved, is not taken for the level: it is
// said again over what comes back, unless `home` gave way to another screen.
void PopTheLevel(bool activateNextScreen, const Component* home = nullptr) {
  NavigationManager& stack = Stack();
  Dialog* notice = Dialog::instance();
  const bool isNoticeOver = notice && stack.IsCurrentScreen(notice) && stack.history().size() > 1;
  if (isNoticeOver) stack.Pop(false);
  stack.Pop(activateNextScreen);
  if (isNoticeOver && (!home || home->gameObject().activeInHierarchy())) stack.Push(notice, true);
}

// False when `home` at once gave way to another screen, as it does for a cloud sync. That screen pops the
// top of the stack when it is done, so nothing may be put over it.
bool ReturnTo(const Component& home) {
  PopTheLevel(true, &home);
  return home.gameObject().activeInHierarchy();
}

}  // namespace

bool canRefillLives() {
  const EnergyManager& energy = *EnergyManager::instance();
  return !energy.isFreeEnergy() && energy.ownedPlayCoins() != energy.maxLives();
}

void OfferLives(Action onRefilled, Action onHide) { OfferLives(onRefilled, onRefilled, std::move(onHide)); }

void OfferLives(Action onAllLivesRefilled, Action onMinLivesAvailable, Action onHide) {
  // Prices refused as bad data sell no lives.
  const LivesPriceConfig* prices = LivesPriceConfig::instance();
  if (!prices) return Call(onHide);
  const auto& price = prices->GetPriceForLevelOrDefault(CurrentStage().index);
  Stack().GetObject<OutOfLivesDialog>()->Show(price, std::move(onAllLivesRefilled),
                                              std::move(onMinLivesAvailable), std::move(onHide));
}

void HideLivesOffer() { Stack().GetObject<OutOfLivesDialog>()->Hide(); }

void StartCurrentStage(std::shared_ptr<Match3GameParams> params, Match3GameListener& listener) {
  Match3StagesDB::Stage& stage = CurrentStage();
  AddLevels(*params, stage);
  params->stage = &stage;
  params->listener = &listener;
  params->levelIndex = stage.index;
  AddBuildupBoosters(*params);
  Stack().GetObject<GameScreen>()->Show(std::move(params));
  NXSoundSystem::Play(MusicType::GameMusic);
}

void PayForStart(const GameStartedParams& started) {
  EnergyManager& energy = *EnergyManager::instance();
  Match3GameParams& params = *started.game->initParams;
  const bool isLifeToSpend = !energy.isFreeEnergy();
  const bool isPaid = Exchange{
      .why = "a stage started", .changes = [&] {
        energy.SpendLifeIfNotFreeEnergy();
        PlayerInventory& inventory = PlayerInventory::instance();
        for (const auto& [type] : params.boughtBoosters)
          inventory.SetOwned(type, inventory.OwnedCount(type) - 1);
        for (const auto& [type] : params.activeBoosters)
          inventory.SetUsedCount(type, inventory.UsedCount(type) + 1);
      }}.Make();
  params.isLifeSpent = isLifeToSpend && isPaid;
}

std::shared_ptr<WinScreen::InitArguments> NewWinArguments(const GameCompleteParams& result,
                                                          CurrencyType stars) {
  auto arguments = std::make_shared<WinScreen::InitArguments>();
  arguments->previousCoins = Wallet().CurrencyCount(CurrencyType::coins);
  arguments->baseStageWonCoins = coinsPerWin;
  arguments->previousStars = Wallet().CurrencyCount(stars);
  arguments->currentStars = arguments->previousStars + 1;
  arguments->game = result.game;
  return arguments;
}

void Win(const GameCompleteParams& result, std::shared_ptr<WinScreen::InitArguments> arguments,
         const FirstWinPay& firstWinPay) {
  Match3StagesDB::Stage* stage = result.game->initParams->stage;
  const bool isFirstWin = stage && !stage->isPassed();
  // The sequence adds its coins up as it starts, and from then on only shows them.
  arguments->game->StartWinAnimation(arguments, [arguments] {
    Stack().GetObject<WinScreen>()->Show(*arguments);
    NXSoundSystem::Play(MusicType::MainMenuMusic);
  });

  std::vector<SingleCurrencyPrice> earned{{static_cast<int>(arguments->coinsWon()), CurrencyType::coins}};
  if (isFirstWin && firstWinPay) earned.push_back(firstWinPay(*arguments));
  const bool isStartUnsaved = result.game->initParams->isStartUnsaved;
  const bool isPaid = Exchange{
      .why = "a stage won", .earned = std::move(earned), .changes = [&] {
        if (stage) stage->OnGameComplete(result);
        if (!isStartUnsaved) EnergyManager::instance()->AddLifeIfNotFreeEnergy();
      }}.Make();
  // The player has been told that it could not be saved, and is shown nothing that it would have paid.
  if (!isPaid) arguments->baseStageWonCoins = arguments->additionalCoins = arguments->getsStars = 0;
}

bool LeaveWonLevel(const Component& home) {
  Stack().GetObject<GameScreen>()->DestroyCreatedObjects();

  const auto* gift = GiftsDefinitionDB::instance()->currentGift();
  if (gift && gift->isAvailableToCollect()) {
    PopTheLevel(false);
    // One that could not be saved is not shown as given; the player has been told, over the home screen.
    if (!gift->Give()) return true;
    Stack().GetObject<GiftBoxScreen>()->Show({.giftsDefinition = gift->gifts, .isGiven = true});
    return false;
  }

  RateCallerSettings& rating = *RateCallerSettings::instance();
  const bool isRatingDue = rating.ShouldShow(Match3StagesDB::instance()->passedStages());
  if (!ReturnTo(home) || !isRatingDue) return true;
  Stack().Push(Stack().GetObject<RatingScreen>(), true);
  rating.OnDialogShow();
  return false;
}

bool LeaveLostLevel(const GameCompleteParams& result, const Component& home) {
  NXSoundSystem::Play(MusicType::MainMenuMusic);
  const bool hasPlayed = result.game->hasPlayedAnyMoves();
  // A start that could not be saved counted no play and took no life.
  const bool isStartUndone = !hasPlayed && !result.game->initParams->isStartUnsaved;
  Exchange{.why = hasPlayed ? "a stage lost" : "a stage left before a move",
           .changes =
               [&] {
                 Match3StagesDB::Stage* stage = result.game->initParams->stage;
                 if (stage && (hasPlayed || isStartUndone)) stage->OnGameComplete(result);
                 if (isStartUndone) EnergyManager::instance()->AddLifeIfNotFreeEnergy();
               }}
      .Make();
  return ReturnTo(home) && hasPlayed;
}

void OpenSettings() {
  const auto* screen =
      Stack().GetObjectByName(ConfigBase::instance().debug() ? "SettingsScreen" : "InGameSettingsScreen");
  if (screen) Stack().Push(screen->layerObject);
}

}  // namespace rivetta::StageFlow
