/*
 * Runs a conversation as a routine that Update steps: it shows a line, waits for a tap, goes on to
 * the next, then hides and calls back. The tap callbacks do no more than set a flag in
 * clickParams, which the waiting routine sees at its next step. Show replaces the routine, and
 * with it the place reached in an earlier conversation.
 */
#include "rooms/talk/TalkingDialog.h"

#include <algorithm>
#include <utility>

#include "app/helpers/NXUtil.h"
#include "app/input/InputHandler.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"

namespace rivetta {

void TalkingDialog::Show(ShowArguments arguments) {
  // This must come before the arguments are replaced, as the old handler is out of reach
  // afterwards.
  if (showArguments.inputHandler) showArguments.inputHandler->onClick.Disconnect(*this);
  showArguments = std::move(arguments);
  isActive_ = true;
  Call(arrange, false);
  NXUtil::Show(this);
  NXUtil::Hide(clickContainer);
  animEnum = DoSayLines();
  // The first step is taken at once, so the first line is up when Show returns and not an update
  // later.
  animEnum.Step();
}

Routine TalkingDialog::DoShow(ShowArguments arguments, float delay) {
  Routine wait = WaitSeconds(delay);
  co_await wait;
  Show(std::move(arguments));
  while (isActive_) co_await nextFrame;
}

void TalkingDialog::ShowSingleLine(const std::string& toSay, TalkCharacter character) {
  Call(arrange, true);
  NXUtil::Hide(clickContainer);
  NXUtil::Show(this);
  ShowCharacter(character, toSay);
}

void TalkingDialog::Hide() {
  // Clearing the flag is what lets a waiting DoShow finish.
  isActive_ = false;
  NXUtil::Hide(this);
}

void TalkingDialog::ButtonCallback_OnClick() { clickParams.isClicked |= clickParams.isWaitingForClick; }
void TalkingDialog::InputHandler_OnClick(Vec2 /*screenPosition*/) { clickParams.isClicked = true; }

void TalkingDialog::ShowCharacter(TalkCharacter character, const std::string& text) {
  NXUtil::ChangeText(talkLabel, text);
  characterRootTransform.clear();
  const CharacterDescription* speaker = nullptr;
  for (const CharacterDescription& description : characters) {
    GameObject* root = description.root;
    // Each figure is listed once: three poses that share one root give one entry, not three.
    if (root && std::ranges::count(characterRootTransform, root, &Handle<GameObject>::get) == 0)
      characterRootTransform.emplace_back(root);
    if (description.character == character) speaker = &description;
  }
  // All figures are hidden before the speaker's is shown, since it may be one of them. When no
  // description fits the character, the text stays up without a figure.
  for (GameObject* root : characterRootTransform) NXUtil::Hide(root);
  if (!speaker) return;
  NXUtil::Show(speaker->root);
  NXUtil::ChangeText(speaker->label, text);
  Animator* skeleton = speaker->skeleton;
  if (!skeleton || !skeleton->hasStates()) return;
  // A pose that the figure lacks is only logged, and the conversation goes on.
  if (skeleton->HasState(speaker->animationName)) {
    skeleton->Play(speaker->animationName);
  } else {
    log::Error("Exception on set animation");
  }
}

Routine TalkingDialog::DoSayLines() {
  // By index: the list may grow meanwhile.
  for (std::size_t i = 0; i < showArguments.thingsToSay.size(); ++i) {
    ShowCharacter(showArguments.thingsToSay[i].character, showArguments.thingsToSay[i].say);
    Routine tap = DoWaitForTap();
    co_await tap;
  }
  // Hiding comes first, so the callback already finds the dialog inactive.
  Hide();
  Call(showArguments.onComplete);
}

Routine TalkingDialog::DoWaitForTap() {
  clickParams.isWaitingForClick = true;
  // A tap made before this line began to wait must not skip it.
  clickParams.isClicked = false;
  // A copy is kept so that the handler disconnected after the wait is the one connected here, even
  // if showArguments has changed by then.
  const Handle<InputHandler> pointers = showArguments.inputHandler;
  if (pointers) {
    pointers->Clear();
    pointers->onClick.Disconnect(*this);
    pointers->onClick.Connect(*this, &TalkingDialog::InputHandler_OnClick);
  } else {
    NXUtil::Show(clickContainer);
  }
  while (!clickParams.isClicked) co_await nextFrame;
  if (pointers) pointers->onClick.Disconnect(*this);
  NXUtil::Hide(clickContainer);
}

}  // namespace rivetta
