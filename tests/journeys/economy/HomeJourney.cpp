/*
 * Builds a reduced home screen into the main scene and drives it through whole stages. OpenHome
 * makes every stage the same plain level, loads the scene and names the new home layer as the
 * first one to show. From there the Play button opens the pre-game dialog, which calls back into
 * the home component to start a stage, and that component passes wins and losses on to StageFlow.
 * The journey's helpers tap the same buttons as a player, and swap the shared level's goals just
 * for the start of a stage.
 */
#include "HomeJourney.h"

#include <memory>
#include <utility>

#include "app/theme/Layers.h"
#include "app/theme/Theme.h"
#include "engine/render/RenderGroup.h"
#include "engine/scene/World.h"
#include "match3/game/Match3GameParams.h"
#include "meta/currency/CurrencyPanel.h"
#include "meta/gifts/GiftBoxDisplay.h"
#include "meta/home/StageFlow.h"
#include "meta/layouts/HomeWidgets.h"
#include "meta/lives/EnergyManager.h"
#include "meta/pregame/PreGameDialog.h"
#include "meta/rewards/MoneyPickupAnimation.h"
#include "scenes/Scenes.h"
#include "services/storage/NXPlayerSettings.h"
#include "support/TestData.h"

namespace rivetta {

using namespace NXMatch3;

class PlainHome : public Component, public Match3GameListener, public IGameStarter {
 public:
  Handle<CurrencyPanel> currencies;

  void OfferStage() {
    NavigationManager::Find<PreGameDialog>()->Show(Match3StagesDB::instance()->currentStage(), this,
                                                   [this] { currencies->SetLabels(); });
  }

  void StartGame(std::shared_ptr<Match3GameParams> params) override {
    // With a life in hand the stage starts at once. Otherwise the lives offer comes up, and its
    // resume callback leads back to the pre-game dialog instead of starting the stage, so the
    // player has to tap Play again.
    if (EnergyManager::instance()->HasEnergyForOneLife()) return StageFlow::StartCurrentStage(params, *this);
    const auto resume = [this] {
      StageFlow::HideLivesOffer();
      OfferStage();
    };
    StageFlow::OfferLives(resume, [this] { currencies->SetLabels(); });
  }

  void OnGameStarted(const GameStartedParams& started) override { StageFlow::PayForStart(started); }

  void OnGameComplete(const GameCompleteParams& result) override {
    if (!result.isWin) {
      // The pre-game dialog comes back only if LeaveLostLevel returns true.
      if (StageFlow::LeaveLostLevel(result, *this)) OfferStage();
      return;
    }
    const auto won = StageFlow::NewWinArguments(result, CurrencyType::diamonds);
    // The win screen gets the home screen's own panel and counter symbols, so that the reward can
    // fly to where they are.
    won->currencyPanel = currencies;
    won->starRect = currencies->starsDisplay()->currencySymbol;
    won->coinRect = currencies->coinsDisplay()->currencySymbol;
    won->onMiddle = [this] { StageFlow::LeaveWonLevel(*this); };
    StageFlow::Win(result, won, [](WinScreen::InitArguments&) {
      // The stars are paid out as diamonds, the same currency that NewWinArguments was given, and
      // their number comes from the pickup animation's settings.
      return SingleCurrencyPrice{MoneyPickupAnimation::settings().numberOfStars, CurrencyType::diamonds};
    });
  }
};

namespace {

void LayOutPlainHome(GameObject& layer) {
  using namespace theme;
  layer.rect().Stretch();
  layer.AddComponent<SortingGroup>(Sorting{screenSortingLayer, 0});
  // The component has to exist before the widgets: it keeps the currency panel, and the Play
  // button is connected to it.
  auto& home = layer.AddComponent<PlainHome>();
  Backdrop(layer, "ui/workshop");
  AddLivesBadge(layer, TopLeft(livesBadgeSize, {36, 24}), [] { StageFlow::OfferLives({}, {}); });
  home.currencies = AddCurrencyPanel(layer, TopLeft(currencyPanelSize, {290, 24}));
  AddGiftBar(layer, TopRight(giftBarSize, {24, 10}));
  AddShopButton(layer, BottomLeft(shopButtonSize, {24, 16}));
  TextButton(layer, "Play", "Play", Tint::Green, BottomRight(buttonSize, {24, 24}))
      .onClick.Connect(home, &PlainHome::OfferStage);
}

LevelDefinition& TheOneLevel() {
  // Casts const away so that the level can be rewritten in place. Once all stages share the first
  // one's level, a change made through this reference reaches every stage.
  return const_cast<LevelDefinition&>(*Match3StagesDB::instance()->stages.front().levelReference.level());
}

void MakeEveryStagePlain() {
  auto& stages = Match3StagesDB::instance()->stages;
  for (auto& stage : stages) {
    stage.levelReference = stages.front().levelReference;
    stage.difficulty = Match3StagesDB::Stage::Difficulty::Normal;
    stage.multiLevelReference.clear();
    stage.forbittenBoosters.clear();
    stage.startMessages.clear();
    stage.showStarDialog = stage.hideUIElements = false;
  }
  TheOneLevel().tutorialMatches.clear();
  // The pre-game dialog shows these counts, so tests that read "20", or 40 and 30 for a doubled
  // level, depend on them.
  TheOneLevel().goals.goals = {{.itemColor = ItemColor::Red, .collectCount = 20},
                               {.itemColor = ItemColor::Blue, .collectCount = 15}};
}

}  // namespace

HomeJourney::HomeJourney(GameSetup setup) : LevelJourney(std::move(setup)) { OpenHome(); }

GameSetup HomeJourney::WithStore() {
  // The canonical path has its symbolic links resolved, so the two steps up start from the real
  // directory. The call throws if that directory does not exist.
  return {.settings = FileSystem{}.Read(std::filesystem::canonical(TestDataPath("")) /
                                        "../../settings.example.json")};
}

void HomeJourney::StartAtHome() {
  Start();
  OpenHome();
}

void HomeJourney::OpenHome() {
  // Comes before the scene is loaded, so that whatever reads the stages while it is built already
  // finds the plain ones.
  MakeEveryStagePlain();
  world().LoadScene("MainUI", LoadMode::Single, [](Scene& scene) {
    BuildMainScene(scene);
    NavigationManager* nav = nullptr;
    GameObject* canvas = nullptr;
    for (GameObject& root : scene.roots()) {
      if (root.name == "Canvas") canvas = &root;
      if (!nav) nav = root.GetComponent<NavigationManager>();
    }
    GameObject& home = canvas->AddChild("Home", LayOutPlainHome);
    // The layer is added inactive and left to the navigation manager to show, which learns of it
    // through its list and the name of its start layer.
    home.SetActive(false);
    nav->objectsList.push_back({home});
    nav->layerToLoadAtStart = home.name;
  });
  Step(4);
}

void HomeJourney::Refresh() {
  GameObject& home = WaitFor("Home");
  home.SetActive(false);
  home.SetActive(true);
}

void HomeJourney::SkipToStage(int passedStages) {
  // The argument counts the stages already passed, so 3 makes level 4 the current one.
  Match3StagesDB::instance()->SetStagesPassed(passedStages);
  Refresh();
}

void HomeJourney::PlayOneMove(int piecesToCollect, int moves) {
  // These goals are in place only while Play is tapped. The usual ones return right after it, so
  // that the next pre-game dialog shows 20 and 15 again. This relies on the stage having taken its
  // goals by the time the tap returns.
  const GoalsDefinition shown = std::exchange(
      TheOneLevel().goals, {moves, {{.itemColor = ItemColor::AnyColor, .collectCount = piecesToCollect}}});
  Tap("PreGameDialog/Play");
  TheOneLevel().goals = shown;
  WaitUntil("the board", [this] { return screen().stageState()->currentGameProgress() != nullptr; });
  StepSeconds(5);
  WaitForRest();
  MakeAnyMove();
}

void HomeJourney::WinStage() {
  // Any match collects at least 3 pieces, so one move of the three wins.
  PlayOneMove(3, 3);
  WaitFor("WinScreen", 3 * patience);
}

void HomeJourney::LoseStage() {
  // No single move collects 900 pieces, so the only move allowed leads to the out-of-moves dialog.
  PlayOneMove(900, 1);
  Tap("OutOfMovesDialog/GiveUp");
  WaitFor("PreGameDialog");
}

void HomeJourney::MakeFirstMove() {
  // The goal stays out of reach and four of the five moves are left, so the stage is still running
  // afterwards.
  PlayOneMove(900, 5);
  WaitForRest();
}

void HomeJourney::CollectWin() {
  Tap("WinScreen/Tap");
  WaitUntilGone("WinScreen");
}

void HomeJourney::Photograph(std::string_view name) {
  Settle();
  StepSeconds(0.6f);
  Screenshot(name);
}

}  // namespace rivetta
