/*
 * Plays simulated games through login, cloud sync, stage wins and restarts, and judges them by the
 * screens shown, the home counters and the number of matching log lines. A test that goes online
 * creates a TestServer first and hands its setup() to OnlinePlayer, so the server outlives the
 * game talking to it. Two players created one after the other on the same server act as two
 * devices of one user. Faults set on the server, or stopping it, provide the slow, silent and
 * failed answers. The plugin callback test at the end needs no server.
 */
#include <gmock/gmock.h>

#include "engine/net/WebRequest.h"
#include "engine/ui/Image.h"
#include "rooms/scene/VisualObjectVariation.h"
#include "services/online/TestServer.h"
#include "services/plugins/PluginCallbackManager.h"
#include "services/social/NXAppleSignIn.h"
#include "services/storage/NXPlayerSettings.h"
#include "services/sync/NXSnapshotCloudSync.h"
#include "services/sync/SyncGameScreen.h"
#include "support/RoomJourney.h"

namespace rivetta {
namespace {

using NXMatch3::Match3StagesDB;

// Begins in the first room, past the purchase that every new player is led through.
class OnlinePlayer : public RoomJourney {
 public:
  explicit OnlinePlayer(GameSetup setup = {}) : RoomJourney(std::move(setup)) { ArriveOwning({"sofa"}); }

  void StartStage() {
    Tap("Controls/Play");
    EnterStage();
  }
  void WinStage() {
    Win();
    WaitUntilGone("WinScreen");
  }
  std::string homeCounters() {
    return fmt::format("level {}, {} coins, {} stars", TextOf("Play/Number"), TextOf("Currencies/Coins"),
                       TextOf("Currencies/Stars"));
  }

  void PressLogin() {
    // LoginVerdict() taps away only its dialog, so a second login can find the settings still
    // open.
    if (!IsShown("InGameSettingsScreen")) Tap("Controls/Settings");
    Tap("InGameSettingsScreen/Login");
  }
  void LeaveSettings() { Tap("InGameSettingsScreen/Close"); }
  // Needs a login under way. The text is read before the tap that dismisses the dialog.
  std::string LoginVerdict() {
    Await(*this, "the verdict", [this] { return IsShown("Dialog"); });
    const std::string verdict = TextOf("Dialog/Text");
    Tap("Dialog/Ok");
    EXPECT_FALSE(IsShown("SyncGameScreen"));
    return verdict;
  }
};

// Answers inside SignIn() itself with a fixed user id, so the Apple path runs without a platform
// sign-in.
class FakeAppleSignIn : public IAppleSignInProvider {
  bool isAvailable() const override { return true; }
  void SignIn(const OnSignIn& onComplete) override { onComplete({.error = "", .user_id = "apple-5512"}); }
};

TEST(Online, IsNotNeededToPlayAndKeepProgress) {
  OnlinePlayer game;
  EXPECT_EQ(game.homeCounters(), "level 1, 100 coins, 3 stars");
  EXPECT_EQ(game.TextOf("Lives/Pill/Label"), "Full");
  EXPECT_EQ(game.TextOf("Lives/Icon/Count"), "5");
  game.StartStage();
  game.WinStage();
  // Level 1 with 3 stars must become level 2 with 4. The coins are read from the game, so the size
  // of the reward is not fixed here.
  const std::string afterTheWin = fmt::format("level 2, {} coins, 4 stars", game.coins());

  NavigationManager::Find<SyncGameScreen>()->SynchronizeNow();
  // 35 * 4 steps of 0.25 s make 35 simulated seconds, and the check after each step catches a
  // request as soon as one is in flight.
  for (int frame = 0; frame < 35 * 4; ++frame) {
    game.Step(1, 0.25f);
    ASSERT_EQ(WebRequest::activeCount(), 0);
  }
  EXPECT_FALSE(game.IsShown("SyncGameScreen"));
  EXPECT_EQ(game.log.Count("Request Failed"), 0);
  game.Restart();
  game.EnterMainScene();
  game.WaitForRoom();
  EXPECT_EQ(game.homeCounters(), afterTheWin);
}

TEST(Online, LoginCarriesProgressToASecondDevice) {
  TestServer server;
  // Lives outside the block because the first player is destroyed before the second is created.
  std::string onFirstDevice;
  {
    OnlinePlayer game(server.setup());
    server->SetFault(Fault::Stall, "users/getId");
    game.PressLogin();
    game.WaitFor("SyncGameScreen/Bar");
    const Image& bar = *NavigationManager::Find<SyncGameScreen>()->fillImage;
    // 0.5 is exact in binary, so comparing floats with == can succeed here.
    Await(game, "the bar to be half full", [&] { return bar.fillAmount() == 0.5f; });
    game.Settle();
    game.Screenshot("sync");
    server->SetFault(Fault::None);
    // Waits here as well as in LoginVerdict(), so that the picture is taken while the dialog is
    // still up.
    Await(game, "the verdict", [&] { return game.IsShown("Dialog"); });
    game.Settle();
    game.Screenshot("login-success");
    EXPECT_EQ(game.LoginVerdict(), "Login success");
    game.Settle();
    game.Screenshot("settings");
    game.LeaveSettings();

    game.StartStage();
    game.WinStage();
    game.Object("walls").visualObject.SetIsOwned(true);
    // Gives the win and the walls time to reach the cloud. The second device can show only what
    // was uploaded before this player goes away.
    PlayFor(game, 31);
    onFirstDevice = game.homeCounters();
    EXPECT_GE(game.log.Count("cloud sync update"), 2);
    EXPECT_FALSE(NXSnapshotCloudSync::active()->haveLocalChanges());
    for (const char* secret :
         {TestServer::socialId, TestServer::publicKey, TestServer::privateKey, "test-pool"})
      EXPECT_EQ(game.log.Count(secret), 0) << secret;
  }
  OnlinePlayer second(server.setup());
  second.PressLogin();
  EXPECT_EQ(second.LoginVerdict(), "Login success");
  // The second device arrives with a save of its own, so its login meets a conflict. The counters
  // below show that the first device's progress replaced it.
  EXPECT_EQ(second.log.Count("is in conflict"), 1);
  EXPECT_GE(second.log.Count("Reload Models"), 1);
  second.LeaveSettings();
  second.Photograph("second-device");
  EXPECT_THAT(onFirstDevice, testing::StartsWith("level 2"));
  EXPECT_EQ(second.homeCounters(), onFirstDevice);
  EXPECT_TRUE(second.Object("walls").variations[0]->isLive());

  second.Restart();
  second.EnterMainScene();
  // After the restart the device already holds what the cloud holds, so this sync has nothing to
  // replace.
  Await(second, "the sync at the start", [&] { return second.log.Count("not in conflict") == 1; });
  second.WaitForRoom();
  EXPECT_EQ(second.homeCounters(), onFirstDevice);

  server.Stop();
  second.PressLogin();
  EXPECT_EQ(second.LoginVerdict(), "Login failed");
}

TEST(Online, AStageCanBeWonAfterTheSaveWasReplacedBeneathIt) {
  TestServer server;
  {
    OnlinePlayer ahead(server.setup());
    // This save is put far ahead and uploaded by the login, while the next player begins on level
    // 1 and cannot fetch it until the server is back.
    Match3StagesDB::instance()->SetStagesPassed(7);
    ahead.SetCoins(900);
    ahead.PressLogin();
    ASSERT_EQ(ahead.LoginVerdict(), "Login success");
  }
  OnlinePlayer game(server.setup());
  server.Stop();
  game.PressLogin();
  ASSERT_EQ(game.LoginVerdict(), "Login failed");
  game.LeaveSettings();
  server.Start();

  game.StartStage();
  // The stage was started from the local save, and the retry swaps that save while the stage is
  // still open. It may take up to 121 simulated seconds.
  Await(
      game, "the next attempt", [&] { return game.log.Count("is in conflict") == 1; }, 121);
  game.WinStage();
  // Winning the first stage again neither lowers the 7 passed stages nor makes them 8, but it
  // still pays: 900 coins plus at least 50.
  EXPECT_EQ(Match3StagesDB::instance()->passedStages(), 7);
  EXPECT_GE(game.coins(), 950);
}

TEST(Online, LoginOffersAChoiceWhereAppleIsAvailableAndNeedsNoEngine) {
  TestServer server;
  GameSetup setup = server.setup();
  setup.overlays["Config"] = R"({"cloudSyncType": "WhisperSync"})";
  // The settings are held as text, so they are parsed, changed and dumped again. The Facebook
  // button meets this error, while Apple goes through the provider set below.
  setup.settings = Json::Parse(setup.settings).Set("simulatedLogin", Json::Object{{"mode", "Error"}}).Dump();
  OnlinePlayer game(setup);
  NXAppleSignIn::instance()->signInProvider = std::make_unique<FakeAppleSignIn>();
  game.PressLogin();
  game.Settle();
  game.Screenshot("login-provider");
  game.Tap("LoginProviderDialog/Facebook");
  game.Step(2);
  EXPECT_EQ(game.log.Count("FACEBOK ERROR: The login was refused"), 1);
  EXPECT_FALSE(game.IsShown("SyncGameScreen"));

  game.PressLogin();
  game.Tap("LoginProviderDialog/Apple");
  EXPECT_EQ(game.LoginVerdict(), "Login success");
  // The id is kept in the player's settings but must not appear in the log.
  EXPECT_EQ(NXPlayerSettings::instance().model.applePlayerId, "apple-5512");
  EXPECT_EQ(game.log.Count("apple-5512"), 0);

  server.Stop();
  game.PressLogin();
  game.Tap("LoginProviderDialog/Apple");
  EXPECT_EQ(game.LoginVerdict(), "Login failed") << "the id could not be had";
}

TEST(Online, SyncScreenLeavesAfterFourSecondsAndALateAnswerStillCounts) {
  TestServer server;
  OnlinePlayer game(server.setup());
  server->SetFault(Fault::Silence, "users/getId");
  NavigationManager::Find<SyncGameScreen>()->SynchronizeNow();
  game.StepSeconds(3.9f);
  EXPECT_TRUE(game.IsShown("SyncGameScreen"));
  // 3.9 + 0.2 = 4.1 seconds, just past the limit of four.
  game.StepSeconds(0.2f);
  EXPECT_FALSE(game.IsShown("SyncGameScreen"));
  EXPECT_FALSE(NXSnapshotCloudSync::syncNeeded());

  server->SetFault(Fault::None);
  // The request outlives its screen: once the fault is lifted, its answer is still compared with
  // the local save.
  Await(game, "the answer", [&] { return game.log.Count("not in conflict") == 1; });
}

TEST(Online, AStageIsReportedWithinFiveSecondsUnderItsExperiment) {
  TestServer server;
  GameSetup setup = server.setup();
  // The experiment's only variation switches the game to this list of one stage, which the
  // analytics row must then name.
  setup.replacements["ShortList"] =
      R"({"stages": [{"levelReference": {"levelName": "005-special-delivery"}}]})";
  setup.replacements["Experiments"] =
      R"({"experimentsDefinition": {"experiments": [{"name": "list", "guid": "1",
      "customDimensionToMark": "trial", "variations": [{"name": "short",
      "properties": [{"name": "StagesDBName", "strVal": "ShortList"}]}]}]}})";
  OnlinePlayer game(setup);
  game.StartStage();
  PlayFor(game, 5);
  EXPECT_THAT(server.analyticsTypes(), testing::IsSupersetOf({"session_start", "stage_started"}));
  game.Win();
  PlayFor(game, 5);

  const Json row = server.analyticsRows().back();
  EXPECT_EQ(row["attributes"]["event_type"], Json("stage_completed"));
  // The experiment's name and the variation's name joined by a dash, stored under the experiment's
  // customDimensionToMark. The place below is the list's name and the stage's index from zero.
  EXPECT_EQ(row["attributes"]["trial"], Json("list-short"));
  EXPECT_EQ(row["attributes"]["event_place"], Json("ShortList/0"));
  EXPECT_EQ(row["attributes"]["level_name"], Json("005-special-delivery"));
  EXPECT_EQ(row["metrics"]["stages_passed"].integer(), 1);
  EXPECT_GE(row["metrics"]["play_duration_sec"].number(), 5);
}

TEST(PluginCallbacks, RunOnceAndSurviveBadAnswers) {
  HeadlessGame game;
  PluginCallbackManager& callbacks = *PluginCallbackManager::instance();
  int calls = 0;
  EXPECT_EQ(callbacks.RegisterCallback([](const auto&) { throw std::runtime_error("failing"); }), "1");
  EXPECT_EQ(callbacks.RegisterCallback([&](const auto&) { ++calls; }), "2");
  // In turn: no JSON, no id, a callback that throws, an unknown id, then the counting callback
  // twice. It runs for the first "2" only, so calls ends at 1.
  for (const char* answer : {"garbage", "{}", R"({"callback_id": "1"})", R"({"callback_id": "9"})",
                             R"({"callback_id": "2"})", R"({"callback_id": "2"})"})
    callbacks.OnCallCallback(answer);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace rivetta
