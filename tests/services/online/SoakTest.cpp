// Restless fingers on the whole game, with the simulated store and the development server on. Each seed
// comes back as a player who has already won some stages and spent their pay: ten seeds in a row start in
// each tenth of the campaign in turn. For a long run:
//
//   RIVETTA_SOAK_SEED=7 RIVETTA_SOAK_MINUTES=60 build/sanitize/bin/services-tests --gtest_filter='Soak.*'
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>

#include "app/navigation/NavigationManager.h"
#include "car/catalogue/CarsDB.h"
#include "car/format/SceneFile.h"
#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/input/HitTest.h"
#include "engine/platform/AssetPath.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "match3/model/level/Match3StagesDB.h"
#include "rooms/catalogue/RoomsDB.h"
#include "rooms/state/RoomsBackend.h"
#include "services/bundles/BundlePacker.h"
#include "services/online/TestServer.h"
#include "services/storage/NXPlayerSettings.h"
#include "support/CampaignJourney.h"

namespace rivetta {
namespace {

constexpr double longestStayOnADialog = 240;
constexpr int stagesInATenth = 6;

// The development server also serves the car that comes as a download, as the real bucket does.
void PublishTheDownloadedCar(const TestServer& server) {
  const std::filesystem::path pickup = server.folder.path / "pickup";
  std::filesystem::create_directory(pickup);
  for (const auto file : {SceneFile::sceneFileName, SceneFile::modelFileName}) {
    std::filesystem::copy(AssetPath("cars/pickup") / file, pickup);
  }
  BundlePacker{.folders = {pickup}}.PackInto(server.folder.path / "vorlund_ab");
}

int FromEnvironment(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value ? std::atoi(value) : fallback;
}

// What a save holds that the player has earned or paid for.
struct Holdings {
  int stagesPassed = 0;
  std::vector<int64_t> balances;
  // "room/object" for every object or car part that is owned, and "room" for a finished room or car.
  std::set<std::string> owned, finished;

  static Holdings Now() {
    Holdings now{.stagesPassed = CampaignJourney::stagesPassed()};
    for (const CurrencyType type :
         {CurrencyType::coins, CurrencyType::nxdollars, CurrencyType::diamonds, CurrencyType::ruby}) {
      now.balances.push_back(NXPlayerSettings::instance().walletManager.CurrencyCount(type));
    }
    for (const auto& room : RoomsBackend::instance().rooms()) {
      const std::string name = room.name.value_or("");
      if (room.isPassed) now.finished.insert(name);
      for (const auto& object : room.visualObjects) {
        if (object.isOwned) now.owned.insert(name + "/" + object.name.value_or(""));
      }
    }
    return now;
  }

  // Nothing earned or bought is ever taken back, whatever else is spent.
  void ExpectKeptBy(const Holdings& later) const {
    EXPECT_GE(later.stagesPassed, stagesPassed);
    EXPECT_TRUE(std::ranges::includes(later.owned, owned)) << "a purchase was lost";
    EXPECT_TRUE(std::ranges::includes(later.finished, finished)) << "a finished room or car was lost";
  }

  bool operator==(const Holdings&) const = default;
};

void PrintTo(const Holdings& holdings, std::ostream* out) {
  *out << holdings.stagesPassed << " stages, balances";
  for (const int64_t balance : holdings.balances) *out << " " << balance;
  *out << ", " << holdings.owned.size() << " owned, " << holdings.finished.size() << " finished";
}

class RestlessPlayer : public CampaignJourney {
 public:
  RestlessPlayer(GameSetup setup, int seed) : CampaignJourney(std::move(setup)), dice(seed) {}

  double now() const { return clock->secondsSinceStart(); }

  // A returning player: these stages were won, and their pay spent, in an earlier run.
  void ComeBackHaving(int stages) {
    ComeToRest();
    for (int stage = 0; stage < stages; ++stage) {
      WinNextStage();
      SpendEverything();
    }
    RestartWithoutLoss();
    kept = Holdings::Now();
  }

  void DoAnything() {
    const int roll = dice.Range(0, 1000);
    if (roll < 3 || hasQuit()) {
      RestartWithoutLoss();
    } else if (roll < 15) {
      LookAway();
    } else if (roll < 45) {
      PressBack();
    } else if (roll < 400) {
      Tap(AnyButton());
    } else if (roll < 520) {
      Tap(Anywhere());
    } else if (roll < 600) {
      Hold(Anywhere(), dice.Range(0.1f, 1.5f));
    } else if (roll < 800) {
      const Vec2 from = Anywhere();
      Drag(from, glm::clamp(from + dice.InsideUnitCircle() * 300.0f, Vec2(1), screen::size - 1.0f), 0.15f);
    } else {
      GetOn();
    }
    if (hasQuit()) return;
    PlayFor(*this, dice.Value() * dice.Value());
    NoteWhereItIs();
    const Holdings holdings = Holdings::Now();
    kept.ExpectKeptBy(holdings);
    kept = holdings;
  }

  void ExpectNotStuck() {
    if (hasQuit()) return;
    const auto* layer = NavigationManager::instance()->CurrentScreen();
    ASSERT_TRUE(layer && layer->layerObject->activeInHierarchy());
    const std::string& name = layer->layerObject->name;
    const bool invitesAStay =
        name == "DecorateRoomScreen" || name == "AssembleCarScreen" || name == "GameScreen";
    if (std::exchange(topLayer, name) != name || invitesAStay) topLayerSince = now();
    ASSERT_LT(now() - topLayerSince, longestStayOnADialog) << "stuck on " << name;
  }

  // Where the player has been: rooms and cars by name, stages by number.
  std::set<std::string> roomsMet, carsMet;
  std::set<int> stagesPlayed;

 private:
  NXMatch3::GameScreen& level() const { return LevelJourney::screen(); }
  Vec2 Anywhere() { return Vec2{dice.Value(), dice.Value()} * screen::size; }

  Vec2 AnyButton() {
    std::vector<Vec2> spots;
    world().Visit(Search::ActiveOnly, [&](GameObject& object) {
      if (!object.GetComponent<Button>()) return;
      const Vec2 spot = ScreenPointOf(object.position());
      const GameObject* top = TopObjectAt(spot);
      if (top && top->IsChildOf(object)) spots.push_back(spot);
    });
    return spots.empty() ? Anywhere() : spots[dice.Range(0, static_cast<int>(spots.size()))];
  }

  // What chance alone would hardly ever do: start the next stage and stay to finish it, or drag a card home.
  void GetOn() {
    if (level().isLive() && level().initParams && level().stageState()->currentGameProgress()) {
      level().initParams->isAIPlayer = dice.Range(0, 3) > 0;
      level().initParams->iterations = 10;
      const double until = now() + dice.Range(5.0f, 45.0f);
      while (level().initParams->isAIPlayer && now() < until && !hasQuit() && level().isLive() &&
             level().stageState()->currentGameProgress() && !IsShown("WinScreen")) {
        MakeTheScriptedMove();
        Step();
      }
    }
    for (const char* button : {"Controls/Play", "PreGameDialog/Play", "WinScreen/Tap"}) {
      if (IsShown(button)) Tap(PointOf(button));
    }
    for (const auto& [piece, target] :
         {std::pair{"ConfirmPurchase/Card", "ConfirmPurchase/Target"}, {"Drag/Piece", "Drag/Target"}}) {
      if (Find(piece) && Find(target))
        Drag(ScreenPointOf(Find(piece)->position()), ScreenPointOf(Find(target)->position()));
    }
  }

  // The automatic player waits while a tutorial shows a move, so make that move as a player would.
  void MakeTheScriptedMove() {
    const NXMatch3::Match3Game& game = board();
    const auto& steps = game.level.tutorialMatches;
    const int move = game.board->userMovesCount;
    if (move >= std::ssize(steps) || !steps[move].isEnabled) return;
    Swipe(steps[move].slotToSwipe, steps[move].exchangeSlot);
    StepSeconds(1);
  }

  // A tap goes where the object is, whatever may lie over it.
  Vec2 PointOf(const char* path) { return ScreenPointOf(Find(path)->position()); }

  void NoteWhereItIs() {
    const auto* layer = NavigationManager::instance()->CurrentScreen();
    if (!layer) return;
    const std::string& name = layer->layerObject->name;
    if (name == "DecorateRoomScreen" && home().isRoomLoaded())
      roomsMet.insert(RoomsDB::instance()->ActiveRoom().name);
    if (name == "AssembleCarScreen" && CarsDB::instance()->Active())
      carsMet.insert(CarsDB::instance()->Active()->name);
    if (name == "GameScreen" && level().stageState()->currentGameProgress())
      stagesPlayed.insert(std::min(stagesPassed() + 1,
                                   static_cast<int>(NXMatch3::Match3StagesDB::instance()->stages.size())));
  }

  void LookAway() {
    const bool minimises = dice.Range(0, 2) == 0;
    engine().input.CancelPointers();
    world().SetFocused(false);
    world().SetPaused(minimises);
    PlayFor(*this, dice.Range(0.0f, 3.0f));
    world().SetPaused(false);
    world().SetFocused(true);
  }

  // A restart finds the save exactly as it was left.
  void RestartWithoutLoss() {
    const Holdings before = Holdings::Now();
    Restart();
    EXPECT_EQ(Holdings::Now(), before);
    EnterMainScene();
    Step(2);
  }

  RandomGenerator dice;
  Holdings kept;
  std::string topLayer;
  double topLayerSince = 0;
};

TEST(Soak, RandomInputNeverCrashesSticksOrLosesTheSave) {
  const int seed = FromEnvironment("RIVETTA_SOAK_SEED", 1);
  TestServer server;
  PublishTheDownloadedCar(server);
  GameSetup setup = server.setup();
  setup.seed = seed;
  setup.settings = Json::Parse(setup.settings)
                       .Set("simulatedStore", Json::Object{})
                       .Set("simulatedSupportMenu", Json::Object{})
                       .Dump();

  RestlessPlayer game(setup, seed);
  const int stagesBefore = (seed - 1) % 10 * stagesInATenth + RandomGenerator(seed).Range(0, stagesInATenth);
  game.ComeBackHaving(stagesBefore);
  game.SetStars(game.stars() + 20);
  const double start = game.now();
  const double end = start + 60 * FromEnvironment("RIVETTA_SOAK_MINUTES", 5);
  while (game.now() < end && !HasFailure()) {
    game.DoAnything();
    game.ExpectNotStuck();
  }
  const auto list = [](const auto& names) { return fmt::format("{}", fmt::join(names, " ")); };
  fmt::print(
      "Seed {} came back after stage {}, passed {} stages in {:.0f} minutes, played stages {}, met "
      "rooms {} and cars {}, and has {} stars\n",
      seed, stagesBefore, game.stagesPassed() - stagesBefore, (game.now() - start) / 60,
      list(game.stagesPlayed), list(game.roomsMet), list(game.carsMet), game.stars());
}

}  // namespace
}  // namespace rivetta
