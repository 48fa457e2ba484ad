// Messages and character scenes, one after another.
#include <utility>

#include "app/helpers/NXUtil.h"
#include "engine/core/Frame.h"
#include "rooms/scene/DecoratingScene.h"
#include "rooms/screen/DecorateRoomScreen.h"
#include "rooms/widgets/WideAspectBars.h"

namespace rivetta {
namespace {

// Shared with the callback, which may be called long after the routine that waits for it was dropped.
class Completion {
 public:
  // Copies the pointer and not the flag, so every copy of the callback sets the value that isDone
  // reads. A second call changes nothing.
  Action callback() const {
    return [flag = flag] { *flag = true; };
  }
  bool isDone() const { return *flag; }

 private:
  std::shared_ptr<bool> flag = std::make_shared<bool>(false);
};

// Turns a backslash followed by the letter n into a real line break. In a seven-character text
// with the pair at index 2, two characters become one, the text shrinks to six, and the search
// goes on from index 2.
void BreakLines(std::string& message) {
  for (size_t at = 0; (at = message.find("\\n", at)) != std::string::npos;) message.replace(at, 2, "\n");
}

}  // namespace

// Replaces the sequence that was running, then takes the first step at once instead of waiting for
// the next frame.
void DecorateRoomScreen::StartSequence(Routine sequence) {
  animationEnumerator = std::move(sequence);
  animationEnumerator.StepOrClear();
}

// A given callback takes over what happens next; the scene is set up again only when there is
// none.
void DecorateRoomScreen::EndSequence(const Action& onComplete) {
  if (onComplete) return onComplete();
  InitScene(false);
}

Routine DecorateRoomScreen::DoShowMessageEnumerator(TextDialog::MessageArguments arguments) {
  visibilityHelper.Clear();
  // Has to come before the hiding, or everything would be remembered as hidden.
  visibilityHelper.SaveIsVisible(parts.widgetsToHide);
  NXUtil::Hide(parts.widgetsToHide);

  BreakLines(arguments.message);
  const Completion closing;
  TextDialog::instance()->ShowOk(arguments, closing.callback());
  while (!closing.isDone()) co_await nextFrame;
  visibilityHelper.Complete();
}

Routine DecorateRoomScreen::DoShowMessageEnumerator(std::string message) {
  return DoShowMessageEnumerator(TextDialog::MessageArguments{std::move(message)});
}

// `onComplete` is only handed on: the character animation ends the sequence, and ending it here as
// well would call it twice.
Routine DecorateRoomScreen::DoShowMessageEnumerator(std::vector<std::string> messages,
                                                    std::vector<ChangeAnimationArguments> animationParamsList,
                                                    Action onComplete) {
  HideSelectionUI();
  for (const std::string& message : messages) {
    Routine showing = DoShowMessageEnumerator(TextDialog::MessageArguments{message});
    co_await showing;
  }
  Routine playing = DoShowCharacterAnimation(animationParamsList, onComplete);
  co_await playing;
}

Routine DecorateRoomScreen::DoShowMessageEnumerator(ProgressMessageList progressMessages, Action onComplete) {
  HideSelectionUI();
  const auto& change = progressMessages.progressChange;
  for (const std::string& message : progressMessages.messageList) {
    TextDialog::MessageArguments arguments{message};
    // Compares addresses, not texts: of the messages "A", "B", "A" only the third shows the
    // progress.
    if (change && &message == &progressMessages.messageList.back()) {
      arguments = {message, true, change->fromProgress, change->toProgress};
    }
    Routine showing = DoShowMessageEnumerator(arguments);
    co_await showing;
  }
  EndSequence(onComplete);
}

Routine DecorateRoomScreen::DoPlaySequence(ChangeAnimationArguments animationParams) {
  scene()->AnimateCharacterAlphaTo(1);
  scene()->SetCharacterAnimationAlpha(1);
  const Completion ending;
  // Set on this routine's own copy, so the caller's arguments stay as they were.
  animationParams.onComplete = ending.callback();
  scene()->PlayCharacterAnimation(animationParams);
  while (!ending.isDone()) co_await nextFrame;
}

// Unlike the version for a list, this one never sets up the scene again. Without an animation it
// goes straight to the callback.
Routine DecorateRoomScreen::DoShowCharacterAnimation(ChangeAnimationArguments animationParams,
                                                     Action onComplete) {
  if (animationParams.isAnimationAvailable()) {
    Routine playing = DoPlaySequence(animationParams);
    co_await playing;
    if (!animationParams.animation->leaveAfterInit) scene()->AnimateCharacterAlphaTo(0);
  }
  Call(onComplete);
}

Routine DecorateRoomScreen::DoShowCharacterAnimation(
    std::vector<ChangeAnimationArguments> animationParamsList, Action onComplete) {
  bool areBarsShown = false;
  for (const ChangeAnimationArguments& each : animationParamsList) {
    if (each.isNoAnimation()) continue;
    // The bars move only on a change: for the flags false, true, true, false they show before the
    // second animation and hide before the fourth.
    if (each.showWideBars && !areBarsShown) parts.aspectBars->AnimateShow();
    if (!each.showWideBars && areBarsShown) parts.aspectBars->AnimateHide();
    areBarsShown = each.showWideBars;

    Routine playing = DoPlaySequence(each);
    co_await playing;
    // Only the last entry may leave its characters in view; an earlier one fades out even with the
    // flag set.
    if (&each == &animationParamsList.back() && each.animation->leaveAfterInit) break;

    scene()->AnimateCharacterAlphaTo(0);
    // Waits out the fade, so the next animation does not begin while the characters are still
    // vanishing.
    for (float time = 0; time <= DecoratingScene::characterFadeSeconds;) {
      time += frame::Seconds();
      co_await nextFrame;
    }
  }
  if (areBarsShown) parts.aspectBars->AnimateHide();
  EndSequence(onComplete);
}

}  // namespace rivetta
