#include "rooms/talk/TalkingDialog.h"

#include <utility>

#include "app/helpers/NXUtil.h"
#include "app/input/InputHandler.h"
#include "engine/animation/Animator.h"

namespace rivetta {

void TalkingDialog::Show(ShowArguments arguments) {
  if (showArguments.inputHandler) showArguments.inputHandler->onClick.Disconnect(*this);
  showArguments = std::move(arguments);
  isActive_ = true;
  Call(arrange, false);
  NXUtil::Show(this);
  NXUtil::Hide(clickContainer);
  animEnum = DoSayLines();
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
  isActive_ = false;
  NXUtil::Hide(this);
}

void TalkingDialog::ButtonCallback_OnClick() { isClicked |= isWaitingForClick; }
void TalkingDialog::InputHandler_OnClick(Vec2 /*screenPosition*/) { isClicked = true; }

void TalkingDialog::ShowCharacter(TalkCharacter character, const std::string& text) {
  NXUtil::ChangeText(talkLabel, text);
  const CharacterDescription* speaker = nullptr;
  for (const CharacterDescription& description : characters) {
    NXUtil::Hide(description.root);
    if (description.character == character) speaker = &description;
  }
  if (!speaker) return;
  NXUtil::Show(speaker->root);
  NXUtil::ChangeText(speaker->label, text);
  if (speaker->skeleton) speaker->skeleton->Play(speaker->animationName);
}

Routine TalkingDialog::DoSayLines() {
  // By index: the list may grow meanwhile.
  for (std::size_t i = 0; i < showArguments.thingsToSay.size(); ++i) {
    ShowCharacter(showArguments.thingsToSay[i].character, showArguments.thingsToSay[i].say);
    Routine tap = DoWaitForTap();
    co_await tap;
  }
  Hide();
  Call(showArguments.onComplete);
}

Routine TalkingDialog::DoWaitForTap() {
  isWaitingForClick = true;
  isClicked = false;
  const Handle<InputHandler> pointers = showArguments.inputHandler;
  if (pointers) {
    pointers->Clear();
    pointers->onClick.Connect(*this, &TalkingDialog::InputHandler_OnClick);
  } else {
    NXUtil::Show(clickContainer);
  }
  while (!isClicked) co_await nextFrame;
  if (pointers) pointers->onClick.Disconnect(*this);
  NXUtil::Hide(clickContainer);
}

}  // namespace rivetta
