/*
 * Checks how a cloud sync shares the screen with the room, its dialogs and its stages. A sync
 * falls due at a launch or when the window regains focus, and it has to wait for an open dialog or
 * stage to end before it shows. The helpers log in, switch windows and wait for the sync to pass,
 * while OlderAndNewerDevice swaps save folders to turn one game into two devices. Nearly every
 * path must end with the room alone on the navigation stack.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestServer.h"
#include "meta/gifts/GiftsDefinitionDB.h"
#include "meta/lives/EnergyManager.h"
#include "meta/lives/LivesPriceConfig.h"
#include "meta/rating/RateCallerSettings.h"
#include "rooms/scene/VisualObjectVariation.h"
#include "services/sync/NXSnapshotCloudSync.h"
#include "support/RoomJourney.h"

namespace rivetta {
namespace {

// Accepts whatever verdict comes without reading it, and leaves the game back in the room.
void LogInFromTheRoom(RoomJourney& game) {
  game.Tap("Controls/Settings");
  game.Tap("InGameSettingsScreen/Login");
  Await(game, "the verdict", [&] { return game.IsShown("Dialog"); });
  game.Tap("Dialog/Ok");
  game.Tap("InGameSettingsScreen/Close");
}

// Regaining the focus is what makes a sync due in these tests.
void SwitchWindows(RoomJourney& game) {
  game.world().SetFocused(false);
  game.world().SetFocused(true);
}

// The 4.5 seconds leave a margin over the four after which the sync screen leaves by itself. A
// history of one proves that no screen was left behind.
void ExpectSyncAndThenTheRoom(RoomJourney& game) {
  game.WaitFor("SyncGameScreen");
  Await(
      game, "the end of the sync", [&] { return !game.IsShown("SyncGameScreen"); }, 4.5f);
  game.WaitForRoom();
  EXPECT_EQ(NavigationManager::instance()->history().size(), 1u);
}

// Names run from the bottom layer to the top one, with "-" for an empty entry.
std::vector<std::string> Stack() {
  std::vector<std::string> names;
  for (const auto& [layer] : NavigationManager::instance()->history())
    names.push_back(layer ? layer->name : "-");
  return names;
}

// A player who logged in on the older device, whose saves are kept as they were then, and plays on as the
// newer one.
struct OlderAndNewerDevice {
  // The server comes before the game because members are built in this order and game needs
  // server.setup(). They are destroyed in reverse, so the game goes first.
  TestServer server;
  const TemporaryFolder olderDevice;
  RoomJourney game{server.setup()};

  OlderAndNewerDevice() {
    game.ArriveOwning({"sofa"});
    LogInFromTheRoom(game);
    std::filesystem::copy(game.dataFolder, olderDevice.path, std::filesystem::copy_options::recursive);
  }

  // Once the newer device has uploaded.
  void LaunchTheOlderDevice() {
    PlayFor(game, 31);
    game.Stop();
    // The swap must fall between Stop() and Start(), so that the game reads the older files
    // afresh. The folder is removed first because this copy fails on files that already exist.
    std::filesystem::remove_all(game.dataFolder);
    std::filesystem::copy(olderDevice.path, game.dataFolder, std::filesystem::copy_options::recursive);
    game.Start();
    game.EnterMainScene();
    ExpectSyncAndThenTheRoom(game);
  }
};

TEST(RoomSync, ALaunchShowsTheObjectsOfANewerSave) {
  OlderAndNewerDevice devices;
  // A passed stage puts the newer save ahead. The next test leaves this out, so there the two
  // saves tie.
  NXMatch3::Match3StagesDB::instance()->SetStagesPassed(1);
  devices.game.ArriveOwning({"walls"});
  devices.LaunchTheOlderDevice();
  EXPECT_TRUE(devices.game.Object("walls").variations[0]->isLive());
}

// The older device's start changes nothing of its own, and ties with the newer save by the rule, which would
// keep the older copy: it is the newer save that shows, and that the cloud keeps.
TEST(RoomSync, ALaunchInStepWithTheCloudShowsTheObjectsOfASaveAsFarAlong) {
  OlderAndNewerDevice devices;
  RoomJourney& game = devices.game;
  game.ArriveOwning({"walls"});
  devices.LaunchTheOlderDevice();
  EXPECT_TRUE(game.Object("walls").variations[0]->isLive());
  // Gives the relaunched device time to upload, so the second launch shows which save the cloud
  // kept.
  PlayFor(game, 31);
  game.Restart();
  game.EnterMainScene();
  ExpectSyncAndThenTheRoom(game);
  EXPECT_TRUE(game.Object("walls").variations[0]->isLive());
}

TEST(RoomSync, NeverLiesBeneathADialog) {
  TestServer server;
  RoomJourney game(server.setup());
  NXMatch3::Match3StagesDB::instance()->SetStagesPassed(3);
  game.ArriveOwning({"sofa"});
  LogInFromTheRoom(game);

  game.Tap("Controls/Play");
  // The sync falls due under the open dialog and must hold back until the dialog is closed.
  SwitchWindows(game);
  EXPECT_FALSE(game.IsShown("SyncGameScreen"));
  game.Tap("PreGameDialog/Close");
  ExpectSyncAndThenTheRoom(game);

  game.Tap("Controls/Play");
  game.EnterStage();
  SwitchWindows(game);
  game.LoseAfterAMove();
  ExpectSyncAndThenTheRoom(game);

  // With no minimum of stages between ratings, this win could bring up the rating question. The
  // count at the end shows that the sync took its place.
  RateCallerSettings::instance()->minStagesBetweenRates = 0;
  RateCallerSettings::instance()->checkIntervals = {{1}};
  GiftsDefinitionDB::instance()->gifts.clear();
  // Three stages are passed and the loss adds none, so index 3 is won here and index 4 is the
  // stage offered next. Its start messages would get in the way of the room.
  NXMatch3::Match3StagesDB::instance()->stages[4].startMessages.clear();
  game.Tap("Controls/Play");
  game.EnterStage();
  SwitchWindows(game);
  game.Win();
  ExpectSyncAndThenTheRoom(game);
  EXPECT_EQ(RateCallerSettings::instance()->timesShown(), 0);
}

// A refill from no lives brings the first life and all of them at once, and the offer answers both.
TEST(RoomSync, LivesRefilledFromNoneLeadBackToTheStageAfterASyncThatIsDue) {
  // Two stages, sync due or not, and playing or closing give 2 * 2 * 2 = 8 runs, each with a new
  // server and game.
  for (const int stage : {0, 3}) {
    for (const bool isSyncDue : {false, true}) {
      for (const bool plays : {false, true}) {
        SCOPED_TRACE(fmt::format("stage {}{}, {}", stage, isSyncDue ? " with a sync due" : "",
                                 plays ? "playing it" : "closing the pre-game dialog"));
        TestServer server;
        RoomJourney game(server.setup());
        NXMatch3::Match3StagesDB::instance()->SetStagesPassed(stage);
        NXMatch3::Match3StagesDB::instance()->stages[stage + 1].startMessages.clear();
        GiftsDefinitionDB::instance()->gifts.clear();
        game.ArriveOwning({"sofa"});
        LogInFromTheRoom(game);
        EnergyManager& energy = *EnergyManager::instance();
        // With no lives left, Play in the pre-game dialog leads to the offer of a refill.
        energy.SetOwnedPlayCoins(0);
        game.SetCoins(500);
        // Worked out before the refill, for the full number of lives at this stage, to be taken
        // from the 500 coins.
        const int price = LivesPriceConfig::instance()
                              ->GetPriceForLevelOrDefault(stage)
                              .GetPriceForLives(energy.maxLives())
                              .cost;

        game.Tap("Controls/Play");
        game.Tap("PreGameDialog/Play");
        game.WaitFor("OutOfLivesDialog");
        if (isSyncDue) SwitchWindows(game);
        game.Tap("OutOfLivesDialog/Refill");
        EXPECT_EQ(game.coins(), 500 - price);
        EXPECT_EQ(energy.ownedPlayCoins(), energy.maxLives());
        if (isSyncDue) {
          // The sync takes the place of the pre-game dialog, so Play has to be tapped again
          // afterwards. Without a sync, the refill leads straight back to that dialog.
          EXPECT_EQ(Stack(), (std::vector<std::string>{"DecorateRoomScreen", "SyncGameScreen"}));
          EXPECT_FALSE(game.home().scene()->gameObject().activeSelf()) << "the room rests beneath the sync";
          ExpectSyncAndThenTheRoom(game);
          game.Tap("Controls/Play");
        }
        if (plays) {
          game.EnterStage();
          game.Win();
          game.WaitUntilGone("WinScreen");
        } else {
          game.Tap("PreGameDialog/Close");
        }

        game.WaitForRoom();
        game.WaitFor("Controls/Play");
        EXPECT_EQ(Stack(), std::vector<std::string>{"DecorateRoomScreen"});
        EXPECT_EQ(energy.ownedPlayCoins(), energy.maxLives());
        // Winning pays coins and closing the dialog does not, so the balance exceeds the rest
        // exactly when the stage was played.
        EXPECT_EQ(game.coins() > 500 - price, plays);
        EXPECT_EQ(game.TextOf("Currencies/Coins"), std::to_string(game.coins()));
      }
    }
  }
}

}  // namespace
}  // namespace rivetta
