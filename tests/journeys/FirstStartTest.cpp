#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/AssetPath.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "support/Journey.h"

namespace rivetta {
namespace {

using testing::AllOf;
using testing::HasSubstr;

TEST(FirstStart, StopsAtNinetyPercentUntilTheTermsAreAcceptedAndNeverAsksAgain) {
  Journey game;
  game.Step(3);
  game.Screenshot("splash");
  game.WaitFor("TermsOfServiceDialog");
  game.PressBack();
  game.StepSeconds(2);
  EXPECT_FLOAT_EQ(game.WaitFor("Progress/Fill").GetComponent<Image>()->fillAmount(), 0.9f);
  EXPECT_EQ(game.world().FindScene("MainUI"), nullptr);
  game.Screenshot("terms");

  game.Tap("Accept");
  game.WaitUntilGone("SplashScreen");
  EXPECT_NE(game.world().FindScene("MainUI"), nullptr);
  EXPECT_FALSE(game.IsShown("TermsOfServiceDialog"));

  game.Restart();
  game.WaitUntil("the main scene", [&] {
    EXPECT_FALSE(game.IsShown("TermsOfServiceDialog"));
    return game.world().FindScene("MainUI") != nullptr;
  });
}

TEST(FirstStart, DecliningQuitsAndTheNextStartAsksAgain) {
  Journey game;
  game.Tap("Decline");
  EXPECT_TRUE(game.hasQuit());

  game.Restart();
  game.StepSeconds(2);
  EXPECT_TRUE(game.IsShown("TermsOfServiceDialog"));
}

// A page that has no address in the settings is the one that ships with the game.
TEST(FirstStart, TheLinksOpenTheConfiguredPagesOrTheShippedOnesAndLeaveTheTermsUp) {
  const auto shipped = [](const char* file) { return Desktop::FileAddress(AssetPath(file)); };
  const struct {
    const char* settings;
    std::vector<std::string> opened;
  } cases[] = {
      {"", {shipped("legal/terms-of-use.html"), shipped("legal/privacy-policy.html")}},
      {R"({"legal": {"termsOfUseUrl": "http://127.0.0.1/terms-of-use/"}})",
       {"http://127.0.0.1/terms-of-use/", shipped("legal/privacy-policy.html")}},
  };
  for (const auto& [settings, opened] : cases) {
    SCOPED_TRACE(settings);
    Journey game{{.settings = settings}};
    game.Tap("Links/Terms");
    game.Tap("Links/Privacy");
    EXPECT_EQ(game.desktop->openedAddresses, opened);
    EXPECT_TRUE(game.IsShown("TermsOfServiceDialog"));
  }
}

// An opener that gives up is heard of between frames, a moment after the tap.
TEST(FirstStart, ALinkThatNothingCanOpenSaysWhereThePageIsAndLeavesTheTermsUp) {
  Journey game;
  game.desktop->opener = "false";
  game.desktop->startsOpener = true;
  game.Tap("Links/Privacy");
  // The opener is a real process, which gives up in its own time however few frames that takes.
  for (const auto until = std::chrono::steady_clock::now() + std::chrono::seconds{20};
       !game.IsShown("MessageDialog/Ok") && std::chrono::steady_clock::now() < until;) {
    std::this_thread::sleep_for(std::chrono::milliseconds{1});
    game.Step(1);
  }
  game.WaitFor("MessageDialog/Ok");
  EXPECT_EQ(game.TextOf("MessageDialog/Title"), "Page not opened");
  EXPECT_THAT(game.TextOf("MessageDialog/Text"),
              AllOf(HasSubstr("could not open the Privacy Policy"),
                    HasSubstr(AssetPath("legal/privacy-policy.html").string())));
  game.Settle();
  game.Screenshot("page_not_opened");
  EXPECT_FALSE(game.WaitFor("MessageDialog/Text").GetComponent<Label>()->layout().overflows());

  game.Tap("MessageDialog/Ok");
  EXPECT_FALSE(game.IsShown("MessageDialog"));
  game.Tap("Accept");
  game.WaitUntilGone("SplashScreen");
}

// Of two links that fail at once the latest is told. An opener may give up long after the tap: once the terms
// are accepted, only the log says so.
TEST(FirstStart, ALinkThatFailsIsToldOfOnlyWhileTheTermsAreUp) {
  Journey game;
  game.Tap("Links/Terms");
  game.Tap("Links/Privacy");
  game.desktop->GiveUp();
  EXPECT_THAT(game.TextOf("MessageDialog/Text"), HasSubstr("could not open the Privacy Policy"));
  game.Tap("MessageDialog/Ok");
  EXPECT_FALSE(game.IsShown("MessageDialog"));

  game.Tap("Links/Terms");
  game.Tap("Accept");
  game.WaitUntilGone("SplashScreen");
  game.desktop->GiveUp();
  game.Step(2);
  EXPECT_FALSE(game.IsShown("MessageDialog"));
}

// What the player is asked to accept without any settings: both pages say what is kept and what is sent.
TEST(FirstStart, TheShippedPagesSayWhatTheGameStoresAndThatItConnectsOnlyWithSettings) {
  for (const char* page : {"legal/terms-of-use.html", "legal/privacy-policy.html"}) {
    SCOPED_TRACE(page);
    std::ifstream file(AssetPath(page));
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    EXPECT_THAT(text, HasSubstr("Without a settings file the game opens no connection"));
    EXPECT_THAT(text, HasSubstr("this computer"));
  }
}

TEST(FirstStart, TellsEachMistakeOfTheSettingsFileOnceAndAtOnce) {
  const char* mistakes[] = {"settings.json: analytcs: no such section",
                            "settings.json: backend: urlBase: expected a text",
                            "settings.json: analytics: streamRegion: expected a text",
                            "settings.json: analytics: identityPoolId: expected a text"};
  Journey game;
  for (const char* mistake : mistakes) game.log.ExpectError(mistake);
  game.setup.settings = R"({"analytcs": {}, "backend": {"urlBase": 8642},
                            "analytics": {"streamRegion": true, "identityPoolId": []}})";
  game.Restart();
  for (const char* mistake : mistakes) EXPECT_EQ(game.log.Count(mistake), 1) << mistake;

  game.EnterMainScene();
  game.StepSeconds(5);
  for (const char* mistake : mistakes) EXPECT_EQ(game.log.Count(mistake), 1) << mistake;
}

}  // namespace
}  // namespace rivetta
