#include <gtest/gtest.h>

#include "app/input/InputHandler.h"
#include "app/navigation/NavigationManager.h"
#include "app/theme/Theme.h"
#include "rooms/talk/TalkingDialog.h"
#include "support/Journey.h"

namespace rivetta {
namespace {

class Talking : public testing::Test {
 protected:
  Talking() {
    game.EnterMainScene();
    // The screen that the game opens on may have lines of its own.
    NavigationManager& navigation = *NavigationManager::instance();
    while (!navigation.history().empty()) navigation.Pop(false);
    dialog = navigation.GetObject<TalkingDialog>();
  }

  TalkingDialog::ShowArguments Say(std::vector<TalkLine> lines) {
    return {.thingsToSay = std::move(lines), .onComplete = [this] { ++timesCompleted; }};
  }

  Journey game;
  TalkingDialog* dialog = nullptr;
  int timesCompleted = 0;
};

TEST_F(Talking, OnlyAShowingThatIsTappedToItsEndCallsBack) {
  dialog->Show(Say({}));
  EXPECT_EQ(timesCompleted, 1);
  EXPECT_FALSE(game.IsShown("TalkingDialog"));

  dialog->Show(Say({{"Replaced"}}));
  dialog->Show(Say({{"One"}}));
  dialog->showArguments.thingsToSay.push_back({"Two"});
  game.Tap("TalkingDialog/Next");
  game.Step(10);
  EXPECT_EQ(game.TextOf("TalkingDialog/Line"), "Two");
  game.Tap("TalkingDialog/Next");
  EXPECT_EQ(timesCompleted, 2);
}

TEST_F(Talking, ARoutineWaitsItsDelayAndEndsWhenTheDialogIsHidden) {
  Routine talk = dialog->DoShow(Say({{"Hello"}}), 0.5f);
  for (int frames = 0; frames < 3; ++frames) {
    EXPECT_FALSE(game.IsShown("TalkingDialog"));
    game.Step(1, 0.25f);
    EXPECT_TRUE(talk.Step());
  }
  EXPECT_TRUE(game.IsShown("TalkingDialog"));
  dialog->Hide();
  EXPECT_FALSE(talk.Step());
  EXPECT_EQ(timesCompleted, 0);
}

TEST_F(Talking, WithoutItsOwnTapAreaPointersReachWhatIsUnderIt) {
  GameObject& under = theme::HitArea(*dialog->gameObject().parent(), "Under");
  auto& pointers = under.AddComponent<InputHandler>();
  int clicks = 0;
  pointers.onClick.Connect(pointers, [&](Vec2) { ++clicks; });

  dialog->ShowSingleLine("Tighten every nut.", TalkCharacter::M_CrossHands);
  game.Settle();
  game.Screenshot("talking_single_line");
  game.Tap(Vec2(640, 120));
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(game.IsShown("TalkingDialog"));

  auto arguments = Say({{"One"}, {"Two"}});
  arguments.inputHandler = pointers;
  dialog->Show(arguments);
  game.Tap(Vec2(640, 120));
  EXPECT_EQ(game.TextOf("TalkingDialog/Line"), "Two");
  game.Tap(Vec2(640, 120));
  EXPECT_EQ(timesCompleted, 1);
}

}  // namespace
}  // namespace rivetta
