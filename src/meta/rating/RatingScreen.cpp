/*
 * Runs the whole dialog as one routine that `Update` steps each frame: a question, a cheer, then
 * the request for a rating. The buttons do not advance it themselves; they leave an answer in
 * `buttonState`, which the current wait polls. All waits share that state, so each one begins by
 * clearing it.
 */
#include "meta/rating/RatingScreen.h"

#include "app/config/ConfigBase.h"
#include "app/helpers/NXUtil.h"
#include "app/navigation/NavigationManager.h"
#include "app/sound/NXSoundSystem.h"
#include "engine/animation/Animator.h"
#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "meta/rating/RateCallerSettings.h"
#include "meta/support/NXSupportMenu.h"
#include "services/analytics/MetaEvents.h"

namespace rivetta {

void RatingScreen::ButtonCallback_OnYes() {
  log::Info("On Yes");
  ButtonPress(true);
}

void RatingScreen::ButtonCallback_OnNo() {
  log::Info("On No");
  ButtonPress(false);
}

void RatingScreen::OnEnable() {
  NXUtil::Hide(widgetsToHide);
  animation = DoAnimation();
}

void RatingScreen::Update() {
  // Unscaled time keeps the click delay running even when game time is slowed or stopped.
  buttonState.time += frame::UnscaledSeconds();
  animation.Step();
}

Routine RatingScreen::DoAnimation() {
  Say("Are you enjoying Rivetta?");
  ShowYesNo("Yes", "No");
  Routine opinion = WaitForButtonPress();
  co_await opinion;
  if (!buttonState.isAccepted) {
    End(false, false);
    RateCallerSettings::instance()->OnUserNotLike();
    co_return;
  }

  PlayInState();
  Say("Wohoo!!!");
  // Must follow `Say`, which hides the widgets. Either button ends this wait, as the answer is not
  // looked at.
  clickToContinueStyle.Apply();
  PlayInState();
  Routine cheer = WaitForButtonPress();
  co_await cheer;

  Say("Please leave us a Rating");
  ShowYesNo("Yes", "Later");
  PlayInState();
  Routine decision = WaitForButtonPress();
  co_await decision;
  if (buttonState.isAccepted) {
    // Agreeing is what counts as rated; it is recorded before the rating page is requested, and no
    // result is awaited.
    RateCallerSettings::instance()->OnUserRated();
    NXSupportMenu::instance().showRateApp(ConfigBase::instance().rateProvider);
  }
  End(true, buttonState.isAccepted);
}

// Clearing the state drops the previous answer and restarts `time`, so the click delay applies to
// each question anew.
Routine RatingScreen::WaitForButtonPress() {
  buttonState = {.isActive = true};
  while (!buttonState.isDone) co_await nextFrame;
}

void RatingScreen::ButtonPress(bool success) {
  log::Info("BUTTON PRESS");
  // With a minimum of 0.5 seconds, a press 0.3 seconds into a wait is dropped, so a quick double
  // tap does not also answer the next question.
  if (buttonState.time < minTimeBeforeClick) return;
  buttonState.isDone = true;
  buttonState.isAccepted = success;
  log::Info("Is Done");
}

void RatingScreen::Say(std::string_view text) {
  NXSoundSystem::Play(SFXType::FlyIn);
  NXUtil::ChangeText(mainlabel, text);
  NXUtil::Hide(widgetsToHide);
}

void RatingScreen::ShowYesNo(std::string_view yesText, std::string_view noText) {
  NXUtil::ChangeText(yesLabel, yesText);
  NXUtil::ChangeText(noLabel, noText);
  NXUtil::Hide(widgetsToHide);
  buttonStyle.Apply();
}

void RatingScreen::PlayInState() {
  NXUtil::Hide(mainAnimation);
  NXUtil::Show(mainAnimation);
  mainAnimation->Play(inState);
}

// The number sent includes the present showing only if `OnDialogShow` has already run.
void RatingScreen::End(bool isLike, bool isGoingToRate) {
  NavigationManager::instance()->Pop();
  Analytics::RateDialog(RateCallerSettings::instance()->timesShown(), isLike, isGoingToRate).Send();
}

}  // namespace rivetta
