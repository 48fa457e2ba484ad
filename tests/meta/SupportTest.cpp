/*
 * Drives the legal dialog and the support menu through a headless game, then reads what happened
 * from the game's desktop object and its log. The menu is reached through a shared instance, and
 * each test creates its game before asking for it. A registered plugin answers first, and the
 * desktop takes over when the plugin throws.
 */
#include <gmock/gmock.h>

#include "meta/support/NXSupportMenu.h"
#include "meta/support/TermsOfServiceDialog.h"
#include "support/BareStack.h"

namespace rivetta {
namespace {

TEST(TermsOfServiceDialog, OpensThePagesThatAreSetOrTheShippedOnesAndStaysOpen) {
  HeadlessGame game{
      {.settings = R"({"legal": {"privacyPolicyUrl": "https://example.com/privacy-policy/"}})"}};
  BareStack stack{game};
  auto& dialog = stack.Add<TermsOfServiceDialog>();
  dialog.Show({});
  dialog.ButtonCallback_OnTermsOfService();
  dialog.ButtonCallback_OnPrivacyPolicy();
  dialog.ButtonCallback_OnOK();
  // The settings name a privacy page but no terms page, so the first address is the shipped file.
  // The list must match exactly, which also shows that OK opens nothing.
  EXPECT_THAT(game.desktop->openedAddresses,
              testing::ElementsAre(testing::MatchesRegex("file:///.*/legal/terms-of-use\\.html"),
                                   "https://example.com/privacy-policy/"));
  EXPECT_EQ(stack.visible(), "Dialog");
}

TEST(NXSupportMenu, OpensTheRatingPageOnlyThroughAPlugin) {
  for (const auto& [settings, pagesOpened] : {std::pair{"", 0}, {R"({"simulatedSupportMenu": {}})", 1}}) {
    HeadlessGame game{{.settings = settings, .isDeveloperMode = true}};
    NXSupportMenu::instance().showRateApp("some store");
    EXPECT_EQ(game.log.Count("show rate"), 1);
    EXPECT_EQ(game.log.Count("some store"), pagesOpened);

    for (const bool hasNetwork : {false, true}) {
      // The availability changes while the game runs, so an answer kept from the first call would
      // fail the second pass.
      game.desktop->forcedNetworkAvailability = hasNetwork;
      EXPECT_EQ(NXSupportMenu::instance().isNetworkConnected(), hasNetwork);
    }
  }
}

TEST(NXSupportMenu, AFailedNetworkTestFallsBackToTheDesktopForThatCall) {
  struct FailsOnce : Plugin {
    PluginValue Call(std::string_view, std::span<const PluginValue>) override {
      // std::exchange returns the old value, so the first call sees false and throws, and later
      // calls see true and return.
      if (!std::exchange(hasFailed, true)) throw PluginError("busy");
      return false;
    }
    bool hasFailed = false;
  };
  HeadlessGame game;
  game.desktop->forcedNetworkAvailability = true;
  Platform::current().plugins().Register(NXSupportMenuAndroid::pluginClass, std::make_shared<FailsOnce>());
  EXPECT_TRUE(NXSupportMenu::instance().isNetworkConnected());
  // The desktop still reports a network here, so false can come only from the plugin: one failure
  // does not put it out of use.
  EXPECT_FALSE(NXSupportMenu::instance().isNetworkConnected());
  EXPECT_EQ(game.log.Count("PROBLEM WITH LOADING IS NETWORK CONNECTED"), 1);
}

}  // namespace
}  // namespace rivetta
