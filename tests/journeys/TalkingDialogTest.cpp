/*
 * Checks how the talking dialog moves through its lines, picks the figure of the speaker and
 * reports its end. The fixture opens the main scene, clears the navigation history and counts
 * completions, so a test can tell a talk that was tapped to its end from one that was replaced or
 * hidden. Lines advance by taps on the dialog's own button or through an input handler passed in
 * with the arguments.
 */
#include <gtest/gtest.h>

#include "app/input/InputHandler.h"
#include "app/navigation/NavigationManager.h"
#include "app/theme/Theme.h"
#include "engine/animation/Animator.h"
#include "rooms/talk/TalkingDialog.h"
#include "support/Journey.h"
#include "support/LogWatch.h"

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

  // The callback captures the fixture, so the arguments must not be used after the test has ended.
  TalkingDialog::ShowArguments Say(std::vector<TalkLine> lines) {
    return {.thingsToSay = std::move(lines), .onComplete = [this] { ++timesCompleted; }};
  }

  // Declared first because the constructor takes the dialog from the running game; the pointer
  // below owns nothing and is good only while the game lives.
  Journey game;
  TalkingDialog* dialog = nullptr;
  int timesCompleted = 0;
};

TEST_F(Talking, OnlyAShowingThatIsTappedToItsEndCallsBack) {
  // With no lines there is nothing to tap, so the talk completes at once and stays hidden.
  dialog->Show(Say({}));
  EXPECT_EQ(timesCompleted, 1);
  EXPECT_FALSE(game.IsShown("TalkingDialog"));

  dialog->Show(Say({{"Replaced"}}));
  dialog->Show(Say({{"One"}}));
  // The line is added while the dialog is up, so the next line has to be looked up at the tap. The
  // count then ends at 2, not 3, because the replaced talk never calls back.
  dialog->showArguments.thingsToSay.push_back({"Two"});
  game.Tap("TalkingDialog/Next");
  game.Step(10);
  EXPECT_EQ(game.TextOf("TalkingDialog/Line"), "Two");
  game.Tap("TalkingDialog/Next");
  EXPECT_EQ(timesCompleted, 2);
}

TEST_F(Talking, ShowsTheLastFigureOfACharacterAndHidesEveryOther) {
  GameObject& layer = dialog->gameObject();
  GameObject &first = layer.AddChild("First"), &last = layer.AddChild("Last"),
             &shared = layer.AddChild("Shared");
  auto& skeleton = shared.AddComponent<Animator>();
  skeleton.AddState(AnimationClip{.name = "Idle"}).AddState(AnimationClip{.name = "Wave"});
  // Two entries for one character make the later figure win. Two characters sharing one figure is
  // the harder case: hiding the figures of those who are silent must not hide the one the speaker
  // also uses.
  dialog->characters = {{TalkCharacter::M_GoodJob, first},
                        {TalkCharacter::M_GoodJob, last},
                        {TalkCharacter::M_CrossHands, shared, {}, skeleton, "Wave"},
                        {TalkCharacter::M_ToolInHand, shared, {}, skeleton, "Shrug"}};

  dialog->Show(Say({{"Well done", TalkCharacter::M_GoodJob}, {"Hm", TalkCharacter::M_CrossHands}}));
  EXPECT_FALSE(first.activeSelf());
  EXPECT_TRUE(last.activeSelf());
  EXPECT_FALSE(shared.activeSelf());

  game.Tap("TalkingDialog/Next");
  EXPECT_EQ(game.TextOf("TalkingDialog/Line"), "Hm");
  EXPECT_TRUE(game.IsShown("TalkingDialog/Next"));
  EXPECT_FALSE(last.activeSelf());
  EXPECT_TRUE(shared.activeSelf());
  EXPECT_EQ(skeleton.currentState(), "Wave");

  LogWatch log;
  // The skeleton has no state called Shrug. That is logged as an error, yet the figure and the
  // line still have to appear.
  log.ExpectError("Exception on set animation");
  dialog->ShowSingleLine("Hand me that", TalkCharacter::M_ToolInHand);
  EXPECT_TRUE(shared.activeSelf());
  EXPECT_EQ(game.TextOf("TalkingDialog/Line"), "Hand me that");
}

TEST_F(Talking, ARoutineWaitsItsDelayAndEndsWhenTheDialogIsHidden) {
  Routine talk = dialog->DoShow(Say({{"Hello"}}), 0.5f);
  // The routine is stepped by hand after each frame of 0.25 seconds. The dialog is still hidden
  // after two rounds and is up after the third, while the routine goes on running.
  for (int frames = 0; frames < 3; ++frames) {
    EXPECT_FALSE(game.IsShown("TalkingDialog"));
    game.Step(1, 0.25f);
    EXPECT_TRUE(talk.Step());
  }
  EXPECT_TRUE(game.IsShown("TalkingDialog"));
  dialog->Hide();
  EXPECT_FALSE(talk.Step());
  // Hiding ends the routine without counting as a completed talk.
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
  EXPECT_FALSE(game.IsShown("TalkingDialog/Shade"));
  game.Tap(Vec2(640, 120));
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(game.IsShown("TalkingDialog"));

  auto arguments = Say({{"One"}, {"Two"}});
  arguments.inputHandler = pointers;
  dialog->Show(arguments);
  EXPECT_TRUE(game.IsShown("TalkingDialog/Shade"));
  // The same point that left the single line standing now moves the talk on: the first tap shows
  // Two, the second ends it.
  game.Tap(Vec2(640, 120));
  EXPECT_EQ(game.TextOf("TalkingDialog/Line"), "Two");
  game.Tap(Vec2(640, 120));
  EXPECT_EQ(timesCompleted, 1);
}

}  // namespace
}  // namespace rivetta
