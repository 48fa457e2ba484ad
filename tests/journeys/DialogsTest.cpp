/*
 * Shows the dialogs over the main scene and answers them with taps, as a player would. The game is
 * stepped until a dialog has settled before its buttons are tapped. The tests then look at which
 * callbacks ran, which texts are shown and which dialogs are still up.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "app/dialogs/Dialog.h"
#include "app/dialogs/LoadingPanel.h"
#include "app/dialogs/MessageDialog.h"
#include "app/dialogs/ScreenMessagePanel.h"
#include "app/dialogs/TextDialog.h"
#include "support/Journey.h"

namespace rivetta {
namespace {

class Dialogs : public testing::Test {
 protected:
  Dialogs() {
    game.EnterMainScene();
    // The home screen would put up messages of its own.
    NavigationManager::instance()->Push(NavigationManager::Find<LoadingPanel>());
  }

  Journey game;
};

TEST_F(Dialogs, TheOneShownLastCoversTheOtherWhateverTheirOrderInTheScene) {
  std::vector<bool> answers;
  MessageDialog::instance()->ShowYesNo("Saved game",
                                       "There is a newer game in the cloud. Do you want to load it?", "Load",
                                       "Keep mine", [&](bool isYes) { answers.push_back(isYes); });
  game.Settle();
  game.Screenshot("message_dialog");
  // The point is taken while the button is uncovered. The later tap goes to this point and not to
  // a name, so it meets whatever lies on top.
  const Vec2 load = game.ScreenPointOf(game.WaitFor("MessageDialog/Yes").position());

  Dialog::instance()->Show("The cloud cannot be reached right now.", "OK");
  game.Settle();
  game.Tap(load);
  EXPECT_THAT(answers, testing::IsEmpty());
  // This dialog was given one button, so its Yes stays hidden.
  EXPECT_FALSE(game.IsShown("Dialog/Yes"));

  game.Tap("Dialog/Ok");
  EXPECT_FALSE(game.IsShown("Dialog"));
  // The callback serves more than one answer: No and then Yes are both reported, in that order.
  game.Tap("MessageDialog/No");
  game.Tap("MessageDialog/Yes");
  EXPECT_THAT(answers, testing::ElementsAre(false, true));
}

TEST_F(Dialogs, ANoticeFillsItsBarAndClosesAtATapAnywhere) {
  TextDialog::instance()->ShowOk({"Great job! The workshop looks brighter already.", true, 0.2f, 0.8f});
  // The bar starts at the first share given, 0.2, and has reached the second, 0.8, two seconds
  // later.
  EXPECT_EQ(game.TextOf("TextDialog/Percent"), "20%");
  game.StepSeconds(2);
  EXPECT_EQ(game.TextOf("TextDialog/Percent"), "80%");
  game.Screenshot("text_dialog");
  game.Tap("TextDialog/Panel");
  EXPECT_FALSE(game.IsShown("TextDialog"));
}

TEST_F(Dialogs, ABannerStartsOverForANewTextAndThenHidesItself) {
  auto* banner = NavigationManager::Find<ScreenMessagePanel>();
  banner->Play("Well done");
  game.StepSeconds(1.2f);
  banner->Play("Room Complete");
  // By now 2.4 seconds have passed since the first text, but the second has had 1.2 of its own and
  // must still be readable.
  game.StepSeconds(1.2f);
  EXPECT_TRUE(game.Reads("Room Complete"));
  game.Screenshot("banner");
  game.WaitUntilGone("ScreenMessagePanel", 60);
}

}  // namespace
}  // namespace rivetta
