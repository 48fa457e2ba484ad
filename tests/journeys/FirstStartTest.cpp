#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "support/Journey.h"

namespace rivetta {
namespace {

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

TEST(FirstStart, TheLinksOpenTheConfiguredPagesAndLeaveTheTermsUp) {
  Journey game{{.settings = R"({"legal": {"termsOfUseUrl": "http://127.0.0.1/terms-of-use/"}})"}};
  game.Tap("Links/Terms");
  game.Tap("Links/Privacy");
  EXPECT_THAT(game.desktop->openedAddresses, testing::ElementsAre("http://127.0.0.1/terms-of-use/"));
  EXPECT_TRUE(game.IsShown("TermsOfServiceDialog"));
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
