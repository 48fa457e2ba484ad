// A player goes through the campaign while the disk fails from a random operation on; the game is then
// killed and started again on the same folder. What it holds afterwards must be what it held at some moment
// of the play, never a mixture that no moment had.
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "match3/model/level/Match3StagesDB.h"
#include "meta/gifts/GiftsDefinitionDB.h"
#include "meta/inventory/PlayerInventory.h"
#include "rooms/state/RoomsBackend.h"
#include "services/storage/NXPlayerSettings.h"
#include "support/CampaignJourney.h"

namespace rivetta {
namespace {

// Every saved thing that an exchange touches, as the game holds it in memory, written out.
using Holdings = std::string;

// Flattens the state into one string, so that two moments compare by plain equality and a set can
// hold them. It reads what the game has in memory, so what reached the disk shows only after a new
// start. A value left out here is a value the test cannot see going wrong.
Holdings Now() {
  const auto& player = NXPlayerSettings::instance().model;
  std::string held = fmt::format("coins {} diamonds {} ruby {} energy {} at {} gift {} day {} buys {};",
                                 player.coins, player.diamonds, player.ruby, player.energy,
                                 player.lastTimeTookEnergy, GiftsDefinitionDB::lastStageWhenGivenGift(),
                                 player.timesCollectedFreeCoins, player.purchases.size());
  const auto& items = PlayerInventory::instance().owned.ownedItems;
  for (const auto& item : items.ownedItems)
    held += fmt::format(" o {}={}", item.name.value_or(""), item.count);
  for (const auto& item : items.usedItems)
    held += fmt::format(" u {}={}", item.name.value_or(""), item.count);
  const auto stages = NXMatch3::Match3StagesDB::instance()->ModelFromData(nullptr);
  held += fmt::format("; passed {}", stages.passedStages);
  for (const auto& stage : stages.stages)
    held += fmt::format(" s{}:{}{}", stage.stageIndex, stage.timesPlayed, stage.isPassed ? "p" : "");
  for (const auto& room : RoomsBackend::instance().rooms()) {
    held += fmt::format("; {}{}", room.name.value_or(""), room.isPassed ? "!" : "");
    for (const auto& object : room.visualObjects) {
      if (object.isOwned) held += " " + object.name.value_or("");
    }
  }
  return held;
}

class Watch : public Component {
 public:
  std::shared_ptr<std::set<Holdings>> seen;

 private:
  // Frames in which nothing changed add nothing, as the set drops equal strings.
  void Update() override { seen->insert(Now()); }
};

TEST(RandomKills, LeaveWhatTheGameHeldAtSomeMoment) {
  // A fixed seed, so that each run draws the same failing operations.
  RandomGenerator dice(20261230);
  int failures = 0;
  for (int trial = 0; trial < 10; ++trial) {
    const int failingOperation = dice.Range(1, 400);
    SCOPED_TRACE(fmt::format("trial {}, the disk failing from operation {}", trial, failingOperation));
    CampaignJourney game;
    game.ComeToRest();
    // Trials 0 and 5 fail on a fresh campaign, trials 4 and 9 after four stages.
    for (int stage = 0; stage < trial % 5; ++stage) {
      game.WinNextStage();
      game.SpendEverything();
    }
    auto seen = std::make_shared<std::set<Holdings>>();
    // Taken before the disk can fail: if the very first operation fails, this may be all that the
    // folder holds.
    seen->insert(Now());
    GameObject& root = game.AddRoot("Watch");
    // The watch has to outlive the scene it was added in, or moments of the later stages would go
    // unrecorded.
    game.world().KeepAcrossScenes(root);
    root.AddComponent<Watch>().seen = seen;

    game.disk->FailFrom(failingOperation);
    try {
      for (int stage = 0; stage < 3; ++stage) {
        game.WinNextStage();
        game.SpendEverything();
      }
    } catch (const std::runtime_error&) {
      // An exception is expected only from the failing disk. With the disk still whole it is a
      // real error and goes on to fail the test.
      if (!game.disk->hasFailed()) throw;
    }
    // An exception can cut a frame short after the state has changed, so the last moment is added
    // by hand.
    seen->insert(Now());
    const bool hasFailed = game.disk->hasFailed();
    failures += hasFailed;
    game.Stop();
    // The new start has to read the folder without failures. Whether the disk had failed was noted
    // before this.
    game.disk->Heal();
    // The qualified name runs the base class's Start, whatever CampaignJourney declares under that
    // name.
    game.HeadlessGame::Start();
    const Holdings after = Now();
    EXPECT_TRUE(seen->contains(after)) << (hasFailed ? "failed" : "untouched") << "\n after: " << after;
  }
  // A trial whose operations end before the failing one passes without testing a failure, so at
  // least three of the ten must reach it.
  EXPECT_GT(failures, 2) << "the disk failed in too few trials to say much";
}

}  // namespace
}  // namespace rivetta
