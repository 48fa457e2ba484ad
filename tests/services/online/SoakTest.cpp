// Restless fingers on the whole game, with the simulated store and the development server on. For a long run:
//
//   RIVETTA_SOAK_SEED=7 RIVETTA_SOAK_MINUTES=60 build/sanitize/bin/services-tests --gtest_filter='Soak.*'
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/navigation/NavigationManager.h"
#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/input/HitTest.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "match3/model/level/Match3StagesDB.h"
#include "services/online/TestServer.h"
#include "support/RoomJourney.h"

namespace rivetta {
namespace {

constexpr double longestStayOnADialog = 240;

int FromEnvironment(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value ? std::atoi(value) : fallback;
}

class RestlessPlayer : public RoomJourney {
 public:
  RestlessPlayer(GameSetup setup, int seed) : RoomJourney(std::move(setup)), dice(seed) {}

  double now() const { return clock->secondsSinceStart(); }
  static int stagesPassed() { return NXMatch3::Match3StagesDB::instance()->stagesPassed(); }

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
    if (!hasQuit()) PlayFor(*this, dice.Value() * dice.Value());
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

 private:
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

  // What chance alone would hardly ever do: finish a level, or drag a card home.
  void GetOn() {
    if (screen().isLive() && screen().initParams) {
      screen().initParams->isAIPlayer = dice.Range(0, 3) > 0;
      screen().initParams->iterations = 10;
    }
    for (const auto& [piece, target] :
         {std::pair{"ConfirmPurchase/Card", "ConfirmPurchase/Target"}, {"Drag/Piece", "Drag/Target"}}) {
      if (Find(piece) && Find(target))
        Drag(ScreenPointOf(Find(piece)->position()), ScreenPointOf(Find(target)->position()));
    }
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

  void RestartWithoutLoss() {
    const auto before = std::pair(stagesPassed(), stars());
    Restart();
    EXPECT_EQ(std::pair(stagesPassed(), stars()), before);
    EnterMainScene();
    Step(2);
  }

  RandomGenerator dice;
  std::string topLayer;
  double topLayerSince = 0;
};

TEST(Soak, RandomInputNeverCrashesSticksOrLosesTheSave) {
  const int seed = FromEnvironment("RIVETTA_SOAK_SEED", 1);
  TestServer server;
  GameSetup setup = server.setup();
  setup.seed = seed;
  setup.settings = Json::Parse(setup.settings)
                       .Set("simulatedStore", Json::Object{})
                       .Set("simulatedSupportMenu", Json::Object{})
                       .Dump();

  RestlessPlayer game(setup, seed);
  game.SetStars(20);
  const double end = game.now() + 60 * FromEnvironment("RIVETTA_SOAK_MINUTES", 5);
  while (game.now() < end && !HasFailure()) {
    game.DoAnything();
    game.ExpectNotStuck();
  }
  fmt::print("Seed {} passed {} stages and has {} stars\n", seed, game.stagesPassed(), game.stars());
}

}  // namespace
}  // namespace rivetta
