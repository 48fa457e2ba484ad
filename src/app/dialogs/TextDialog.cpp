/*
 * Shows a notice and, if asked, a bar that holds its starting value during the intro and then
 * blends evenly to its target. `ShowOk` stores the arguments and resets the clock, `Update`
 * advances the clock and steps the routine, and a tap pops the dialog before it runs the stored
 * callback.
 */
#include "app/dialogs/TextDialog.h"

#include <utility>

#include "app/helpers/NXUtil.h"
#include "app/math/NXFormat.h"
#include "app/navigation/NavigationManager.h"
#include "app/sound/NXSoundSystem.h"
#include "engine/core/Frame.h"

namespace rivetta {

TextDialog* TextDialog::instance() { return NavigationManager::Find<TextDialog>(); }

void TextDialog::ShowOk(MessageArguments arguments, Action onClosed) {
  messageArguments = std::move(arguments);
  onComplete = std::move(onClosed);
  time = 0;
  NXUtil::ChangeText(textLabel, messageArguments.message);
  if (auto* nav = NavigationManager::instance()) nav->Push(this, true);

  NXUtil::SetActive(progressContainer, messageArguments.showProgress);
  animation = messageArguments.showProgress ? DoAnimateProgress() : Routine{};
  // After this step the bar stands at its starting value, so the last notice's percentage is not
  // left there until the next `Update`.
  animation.Step();
  NXSoundSystem::Play(SFXType::FlyIn);
}

void TextDialog::ButtonCallback_OnClick() {
  // With the default intro, a tap at exactly 0.5 seconds is still ignored.
  if (time <= introDuration) return;
  NXSoundSystem::Play(SFXType::ButtonPress);
  if (auto* nav = NavigationManager::instance()) nav->Pop();
  Call(onComplete);
}

void TextDialog::Update() {
  time += frame::Seconds();
  animation.Step();
}

Routine TextDialog::DoAnimateProgress() {
  ShowProgress(messageArguments.fromProgress);
  co_await nextFrame;
  for (float waited = 0; waited < introDuration; waited += frame::Seconds()) co_await nextFrame;

  // From 0.2 to 0.6 in one second, the bar stands at 0.4 after half a second.
  for (float filling = 0; filling < progressBarDuration;) {
    filling += frame::Seconds();
    // The blend can end a hair short of its target, which would read as one percent less.
    ShowProgress(
        filling < progressBarDuration
            ? Lerp(messageArguments.fromProgress, messageArguments.toProgress, filling / progressBarDuration)
            : messageArguments.toProgress);
    co_await nextFrame;
  }
}

void TextDialog::ShowProgress(float progress) {
  NXUtil::SetFill(progressBar, progress);
  NXUtil::ChangeText(progressTextLabel, NXFormat::FormatPercent(progress) + "%");
}

}  // namespace rivetta
