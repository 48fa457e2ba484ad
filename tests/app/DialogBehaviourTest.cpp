/*
 * Presses the dialogs' buttons by calling their callbacks and checks when a dialog leaves the
 * stack, when it tells its caller and what that caller may do in return. `stack.visible()` is
 * "Dialog" while one is up and empty once it has gone. Time passes only through `game.Step`, and
 * the last test steps a routine by hand.
 */
#include <gmock/gmock.h>

#include "app/dialogs/Dialog.h"
#include "app/dialogs/MessageDialog.h"
#include "app/dialogs/TextDialog.h"
#include "app/dialogs/UIWaitForTap.h"
#include "engine/ui/Label.h"
#include "support/BareStack.h"

namespace rivetta {
namespace {

Label& AddLabel(Component& dialog) { return dialog.gameObject().AddChild("Label").AddComponent<Label>(); }

TEST(Dialog, ClosesItselfOnlyWhenThereIsNoCallback) {
  HeadlessGame game;
  BareStack stack{game};
  auto& dialog = stack.Add<Dialog>();
  std::optional<bool> answer;
  Dialog::instance()->Show("Sure?", "Yes", "No", [&](bool isYes) { answer = isYes; });
  dialog.ButtonCallback_OnNo();
  EXPECT_EQ(answer, false);
  EXPECT_EQ(stack.visible(), "Dialog");
  // With a callback the dialog stays up after the answer, so the caller has to pop it.
  stack.nav.Pop();

  dialog.Show("Done", "OK");
  dialog.ButtonCallback_OnYes();
  // A yes would have made this true, so the callback of the first showing is no longer held.
  EXPECT_EQ(answer, false);
  EXPECT_EQ(stack.visible(), "");
}

TEST(MessageDialog, CanBeShownAgainInAnotherStyleFromItsOwnCallback) {
  HeadlessGame game;
  BareStack stack{game};
  auto& dialog = stack.Add<MessageDialog>();
  dialog.headerLabel = AddLabel(dialog);
  dialog.yesLabel = AddLabel(dialog);
  dialog.okLabel = AddLabel(dialog);
  dialog.widgetsToHide = {dialog.yesLabel->gameObject(), dialog.okLabel->gameObject()};
  dialog.yesNoStyle.Show(dialog.yesLabel);
  dialog.okStyle.Show(dialog.okLabel);

  // `ShowOk` replaces the callback while it is still running. The lambda owns `next`, whose 40
  // characters are too long for the usual inline buffer of a string, so reading it afterwards
  // fails visibly if the lambda was destroyed too early.
  dialog.ShowYesNo("First", "", "Yes", "No", [&, next = std::string(40, 'x')](bool) {
    stack.nav.Pop();
    dialog.ShowOk("", "", "OK");
    dialog.headerLabel->SetText(next);
  });
  EXPECT_TRUE(dialog.yesLabel->isLive() && !dialog.okLabel->isLive());
  dialog.Callback_OnYes();
  EXPECT_TRUE(!dialog.yesLabel->isLive() && dialog.okLabel->isLive());
  EXPECT_EQ(dialog.headerLabel->text(), std::string(40, 'x'));
}

TEST(TextDialog, WaitsOutItsIntroThenCountsUpToTheTarget) {
  HeadlessGame game;
  BareStack stack{game};
  auto& dialog = stack.Add<TextDialog>();
  dialog.progressTextLabel = AddLabel(dialog);
  // Stays without a value until the callback runs, which tells "not called yet" from "called with
  // nothing on the stack".
  std::optional<std::string> visibleWhenTold;
  dialog.ShowOk({"Well done", true, 0.2f, 0.8f}, [&] { visibleWhenTold = stack.visible(); });

  game.Step(2, 0.25f);
  dialog.ButtonCallback_OnClick();
  // Half a second in, the intro is still running: the click is ignored and the label shows the
  // starting 20%.
  EXPECT_FALSE(visibleWhenTold);
  EXPECT_EQ(dialog.progressTextLabel->text(), "20%");
  game.Step(2, 0.25f);
  // Halfway through the count: 0.2 + (0.8 - 0.2) / 2 = 0.5. Another half second reaches the
  // target.
  EXPECT_EQ(dialog.progressTextLabel->text(), "50%");
  game.Step(2, 0.25f);
  EXPECT_EQ(dialog.progressTextLabel->text(), "80%");
  dialog.ButtonCallback_OnClick();
  // Empty and not "Dialog": the dialog had been popped before it called back.
  EXPECT_EQ(visibleWhenTold, "");
}

TEST(UIWaitForTap, TakesOneTapForEachWait) {
  HeadlessGame game;
  BareStack stack{game};
  auto& catcher = stack.Add<UIWaitForTap>();
  catcher.tapContainer = catcher.gameObject();

  int taps = 0;
  catcher.OnTap([&] { ++taps; });
  catcher.ButtonCallback_OnTap();
  // The first tap used up the action, so this one finds none.
  catcher.ButtonCallback_OnTap();
  EXPECT_EQ(taps, 1);

  Routine wait = catcher.DoWaitForTap();
  // The routine keeps asking for another step until a tap comes, however often it is stepped.
  EXPECT_TRUE(wait.Step() && wait.Step());
  EXPECT_EQ(stack.visible(), "Dialog");
  catcher.ButtonCallback_OnTap();
  EXPECT_FALSE(wait.Step());
  EXPECT_EQ(stack.visible(), "");
  // The tap that ended the wait did not run the earlier action again.
  EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace rivetta
