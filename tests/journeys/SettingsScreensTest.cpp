/*
 * Walks the in-game settings and the developer screens by taps and checks the outcome on screen,
 * in the player model and, for the sound switches, after a restart. The tests of these screens
 * share one helper that opens the settings, and it has to run again after a restart. Progress and
 * currencies live in singletons, so the tests read and prepare them directly between taps. The
 * last test needs no journey and builds its two components on a bare headless game.
 */
#include <gtest/gtest.h>

#include "app/components/StarParticlesAnim.h"
#include "app/developer/FPSDisplay.h"
#include "app/navigation/NavigationManager.h"
#include "app/settings/InGameSettingsScreen.h"
#include "engine/ui/Label.h"
#include "match3/model/level/Match3StagesDB.h"
#include "meta/lives/EnergyManager.h"
#include "services/analytics/AWSFirehoseAnalytics.h"
#include "services/bundles/files/AssetBundle.h"
#include "services/storage/NXPlayerSettings.h"
#include "support/Journey.h"

namespace rivetta {
namespace {

void OpenSettings(Journey& game) {
  game.EnterMainScene();
  game.StepSeconds(1);
  NavigationManager::Find<InGameSettingsScreen>()->Show();
  game.Settle();
}

TEST(Settings, KeepMusicOffAcrossARestartAndOpenTheLegalPages) {
  Journey game({.settings = R"({"legal": {"privacyPolicyUrl": "https://example.org/privacy"}})"});
  OpenSettings(game);
  // Without developer mode the way to the developer screen stays hidden; the developer test below
  // starts with the mode on and taps this same entry.
  EXPECT_FALSE(game.IsShown("InGameSettingsScreen/Developer"));
  game.Tap("InGameSettingsScreen/Music/On");
  // The caption is part of the switch, too.
  const Vec2 soundsCaption =
      game.ScreenPointOf(game.WaitFor("InGameSettingsScreen/Sounds/Caption").position());
  game.Tap(soundsCaption);
  EXPECT_TRUE(game.IsShown("InGameSettingsScreen/Sounds/Off"));
  // The second tap turns the sounds on again, so the restart has to bring back one switch off and
  // the other on.
  game.Tap(soundsCaption);
  game.Tap("InGameSettingsScreen/Privacy");
  EXPECT_EQ(game.desktop->openedAddresses, std::vector<std::string>{"https://example.org/privacy"});

  game.Restart();
  OpenSettings(game);
  EXPECT_TRUE(game.IsShown("InGameSettingsScreen/Music/Off"));
  EXPECT_TRUE(game.IsShown("InGameSettingsScreen/Sounds/On"));
  game.Screenshot("settings-offline");
  game.Tap("InGameSettingsScreen/Close");
  EXPECT_FALSE(game.IsShown("InGameSettingsScreen"));
}

// An address of the settings is told as it is written.
TEST(Settings, ALinkThatNothingCanOpenSaysWhereThePageIs) {
  Journey game({.settings = R"({"legal": {"termsOfUseUrl": "https://example.org/terms-of-use/"}})"});
  OpenSettings(game);
  // A program that does not exist fails when it is started, so the message is expected right after
  // the tap, with no wait for a running process to give up.
  game.desktop->opener = "no-such-opener";
  game.desktop->startsOpener = true;
  game.Tap("InGameSettingsScreen/Terms");
  EXPECT_THAT(game.TextOf("MessageDialog/Text"),
              testing::HasSubstr("could not open the Terms of Use. The page is here:\n"
                                 "https://example.org/terms-of-use/"));
  game.Settle();
  game.Screenshot("settings_page_not_opened");
  game.Tap("MessageDialog/Ok");
  EXPECT_TRUE(game.IsShown("InGameSettingsScreen"));
  EXPECT_FALSE(game.IsShown("MessageDialog"));
}

TEST(Settings, MarkATesterOnTheEleventhQuickTap) {
  Journey game;
  OpenSettings(game);
  const auto tapVersion = [&](int times) {
    for (int i = 0; i < times; ++i) game.Tap("InGameSettingsScreen/Version");
    return NXPlayerSettings::instance().model.isTestUser;
  };
  EXPECT_FALSE(tapVersion(10));
  // The pause has to drop the ten taps counted so far. Otherwise the next tap would already be the
  // eleventh, and the second series of ten would mark the player too early.
  game.StepSeconds(1.1f);
  EXPECT_FALSE(tapVersion(10));
  EXPECT_TRUE(tapVersion(1));
}

TEST(DeveloperSettings, ChooseTheNextStageAndStartOver) {
  Journey game({.isDeveloperMode = true});
  OpenSettings(game);
  game.Screenshot("settings-developer");
  NXMatch3::Match3StagesDB& stages = *NXMatch3::Match3StagesDB::instance();
  // This reference is taken before the reset and read after it, so the reset has to change the
  // model in place.
  const ProtoModels::PlayerModel& player = NXPlayerSettings::instance().model;
  game.Tap("InGameSettingsScreen/Developer");
  game.Settle();
  game.Screenshot("developer");

  game.Tap("SettingsScreen/Stages");
  // Left on the first stage has to stay there, which gives 0, 1, 2. If it wrapped round to the
  // last stage, the two steps right would end at 1.
  for (const char* arrow : {"Left", "Right", "Right"}) game.Tap(std::string("StageSelectionScreen/") + arrow);
  EXPECT_EQ(stages.currentStage()->index, 2);
  game.Screenshot("stage-selection");
  game.Tap("StageSelectionScreen/Back");

  game.Tap("SettingsScreen/GiveStars");
  // A new player's 3 diamonds plus a gift of 10'000.
  EXPECT_EQ(player.diamonds, 10'003);
  // The handle does not keep the bundle alive: once the cache is cleared it tests as empty, which
  // is how the test sees the unloading.
  const Handle<AssetBundle> bundle =
      AssetBundle::LoadFromMemory(AssetBundle::Pack("any", {{"file", "text"}}));
  game.Tap("SettingsScreen/ClearCache");
  EXPECT_FALSE(bundle);
  EXPECT_EQ(game.log.Count("Clear Cache True"), 1);

  // The lives and the session are moved off their starting values first, so the checks after the
  // reset can tell a reset from values that were never touched.
  EnergyManager::instance()->SetOwnedPlayCoins(1);
  AWSFirehoseAnalytics::Find()->SetSessionID("second");
  game.Tap("SettingsScreen/Reset");
  EXPECT_FALSE(game.IsShown("SettingsScreen"));
  EXPECT_EQ(stages.currentStage()->index, 0);
  EXPECT_EQ(player.coins, 100);
  EXPECT_EQ(player.diamonds, 3);
  EXPECT_EQ(EnergyManager::instance()->ownedPlayCoins(), 5);
  EXPECT_EQ(AWSFirehoseAnalytics::Find()->sessionNum(), 1);
}

TEST(SmallComponents, CapTheStarsAndAverageTheFrameRate) {
  HeadlessGame game;
  GameObject& root = game.AddRoot("Root");
  auto& burst = root.AddChild("Burst").AddComponent<StarParticlesAnim>();
  burst.particlesPool.parent = burst.gameObject();
  burst.particlesPool.templateObject = root.AddTemplate("Star", [](GameObject&) {});
  // The pool puts its stars under the burst, so the child count shows that a request for 50 is cut
  // to 30.
  burst.Show(50);
  EXPECT_EQ(burst.gameObject().childCount(), 30);

  auto& display = root.AddComponent<FPSDisplay>();
  display.label = root.AddChild("Rate").AddComponent<Label>();
  display.iterationsBeforeDisplay = 2;
  display.targetFrameRate = 30;
  // The frames run at 20, 40 and 40 per second. Showing the latest frame alone would read 40, so
  // the expected 30 calls for an average.
  game.Step(1, 1.0f / 20);
  game.Step(2, 1.0f / 40);
  EXPECT_EQ(display.label->text(), "30");
  EXPECT_EQ(game.engine().targetFrameRate, 30);
}

}  // namespace
}  // namespace rivetta
