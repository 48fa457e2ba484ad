#include <gmock/gmock.h>

#include "app/settings/InGameSettingsScreen.h"
#include "engine/net/WebRequest.h"
#include "engine/ui/Image.h"
#include "meta/lives/EnergyManager.h"
#include "services/online/TestServer.h"
#include "services/plugins/PluginCallbackManager.h"
#include "services/social/NXAppleSignIn.h"
#include "services/storage/NXPlayerSettings.h"
#include "services/sync/NXSnapshotCloudSync.h"
#include "services/sync/SyncGameScreen.h"
#include "support/LevelJourney.h"

namespace rivetta {
namespace {

using NXMatch3::Match3StagesDB;

class OnlinePlayer : public NXMatch3::LevelJourney {
 public:
  using LevelJourney::LevelJourney;

  void StartStage() {
    stage = Match3StagesDB::instance()->currentStage();
    Play({.level = *stage->levelReference.level(), .stage = stage});
    stage->OnGameStarted({screen().stageState(), board()});
  }
  void WinStage() { stage->OnGameComplete({true, screen().stageState(), board()}); }

  void PressLogin() {
    if (!IsShown("InGameSettingsScreen")) NavigationManager::Find<InGameSettingsScreen>()->Show();
    Tap("InGameSettingsScreen/Login");
  }
  std::string LoginVerdict() {
    Await(*this, "the verdict", [this] { return IsShown("Dialog"); });
    const std::string verdict = TextOf("Dialog/Text");
    Tap("Dialog/Ok");
    EXPECT_FALSE(IsShown("SyncGameScreen"));
    return verdict;
  }

 private:
  Match3StagesDB::Stage* stage = nullptr;
};

class FakeAppleSignIn : public IAppleSignInProvider {
  bool isAvailable() const override { return true; }
  void SignIn(const OnSignIn& onComplete) override { onComplete({.error = "", .user_id = "apple-5512"}); }
};

TEST(Online, IsNotNeededToPlayAndKeepProgress) {
  OnlinePlayer game;
  EXPECT_EQ(game.coins(), 100);
  EXPECT_EQ(NXPlayerSettings::instance().model.diamonds, 3);
  EXPECT_EQ(EnergyManager::instance()->ownedPlayCoins(), 5);
  game.StartStage();
  game.WinStage();
  NavigationManager::Find<SyncGameScreen>()->SynchronizeNow();
  for (int frame = 0; frame < 35 * 4; ++frame) {
    game.Step(1, 0.25f);
    ASSERT_EQ(WebRequest::activeCount(), 0);
  }
  EXPECT_FALSE(game.IsShown("SyncGameScreen"));
  EXPECT_EQ(game.log.Count("Request Failed"), 0);
  game.Restart();
  EXPECT_EQ(Match3StagesDB::instance()->passedStages(), 1);
}

TEST(Online, LoginCarriesProgressToASecondDevice) {
  TestServer server;
  {
    OnlinePlayer game(server.setup());
    game.StartStage();
    server->SetFault(Fault::Stall, "users/getId");
    game.PressLogin();
    game.WaitFor("SyncGameScreen/Bar");
    const Image& bar = *NavigationManager::Find<SyncGameScreen>()->fillImage;
    Await(game, "the bar to be half full", [&] { return bar.fillAmount() == 0.5f; });
    game.Settle();
    game.Screenshot("sync");
    server->SetFault(Fault::None);
    Await(game, "the verdict", [&] { return game.IsShown("Dialog"); });
    game.Settle();
    game.Screenshot("login-success");
    EXPECT_EQ(game.LoginVerdict(), "Login success");
    game.Settle();
    game.Screenshot("settings");

    game.WinStage();
    game.SetCoins(175);
    PlayFor(game, 31);
    EXPECT_EQ(game.log.Count("cloud sync update"), 2);
    EXPECT_FALSE(NXSnapshotCloudSync::active()->haveLocalChanges());
    for (const char* secret :
         {TestServer::socialId, TestServer::publicKey, TestServer::privateKey, "test-pool"})
      EXPECT_EQ(game.log.Count(secret), 0) << secret;
  }
  OnlinePlayer second(server.setup());
  second.StartStage();
  second.PressLogin();
  EXPECT_EQ(second.LoginVerdict(), "Login success");
  EXPECT_EQ(second.log.Count("is in conflict"), 1);
  EXPECT_GE(second.log.Count("Reload Models"), 1);
  EXPECT_EQ(Match3StagesDB::instance()->passedStages(), 1);
  EXPECT_EQ(second.coins(), 175);

  server.Stop();
  second.PressLogin();
  EXPECT_EQ(second.LoginVerdict(), "Login failed");
}

TEST(Online, LoginOffersAChoiceWhereAppleIsAvailableAndNeedsNoEngine) {
  OnlinePlayer game({.overlays = {{"Config", R"({"cloudSyncType": "WhisperSync"})"}},
                     .settings = R"({"simulatedLogin": {"mode": "Error"}})"});
  NXAppleSignIn::instance()->signInProvider = std::make_unique<FakeAppleSignIn>();
  game.StartStage();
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
  EXPECT_EQ(NXPlayerSettings::instance().model.applePlayerId, "apple-5512");
  EXPECT_EQ(game.log.Count("apple-5512"), 0);
}

TEST(Online, SyncScreenLeavesAfterFourSecondsAndALateAnswerStillCounts) {
  TestServer server;
  OnlinePlayer game(server.setup());
  game.StartStage();
  server->SetFault(Fault::Silence, "users/getId");
  NavigationManager::Find<SyncGameScreen>()->SynchronizeNow();
  game.StepSeconds(3.9f);
  EXPECT_TRUE(game.IsShown("SyncGameScreen"));
  game.StepSeconds(0.2f);
  EXPECT_FALSE(game.IsShown("SyncGameScreen"));
  EXPECT_FALSE(NXSnapshotCloudSync::syncNeeded());

  server->SetFault(Fault::None);
  Await(game, "the answer", [&] { return game.log.Count("not in conflict") == 1; });
}

TEST(Online, AStageIsReportedWithinFiveSecondsUnderItsExperiment) {
  TestServer server;
  GameSetup setup = server.setup();
  setup.replacements["ShortList"] = R"({"stages": [{"levelReference": {"levelName": "002-rockets"}}]})";
  setup.replacements["Experiments"] =
      R"({"experimentsDefinition": {"experiments": [{"name": "list", "guid": "1",
      "customDimensionToMark": "trial", "variations": [{"name": "short",
      "properties": [{"name": "StagesDBName", "strVal": "ShortList"}]}]}]}})";
  OnlinePlayer game(setup);
  game.StartStage();
  PlayFor(game, 5);
  EXPECT_THAT(server.analyticsTypes(), testing::IsSupersetOf({"session_start", "stage_started"}));
  game.WinStage();
  PlayFor(game, 5);

  const Json row = server.analyticsRows().back();
  EXPECT_EQ(row["attributes"]["event_type"], Json("stage_completed"));
  EXPECT_EQ(row["attributes"]["trial"], Json("list-short"));
  EXPECT_EQ(row["attributes"]["event_place"], Json("ShortList/0"));
  EXPECT_EQ(row["attributes"]["level_name"], Json("002-rockets"));
  EXPECT_EQ(row["metrics"]["stages_passed"].integer(), 1);
  EXPECT_GE(row["metrics"]["play_duration_sec"].number(), 5);
}

TEST(PluginCallbacks, RunOnceAndSurviveBadAnswers) {
  HeadlessGame game;
  PluginCallbackManager& callbacks = *PluginCallbackManager::instance();
  int calls = 0;
  EXPECT_EQ(callbacks.RegisterCallback([](const auto&) { throw std::runtime_error("failing"); }), "1");
  EXPECT_EQ(callbacks.RegisterCallback([&](const auto&) { ++calls; }), "2");
  for (const char* answer : {"garbage", "{}", R"({"callback_id": "1"})", R"({"callback_id": "9"})",
                             R"({"callback_id": "2"})", R"({"callback_id": "2"})"})
    callbacks.OnCallCallback(answer);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace rivetta
