// The mechanic and her speech bubble, over whatever screen is up. It is registered with the screen stack
// (`NavigationManager::Find<TalkingDialog>()`) but never pushed: it shows and hides itself.
//
// Show says the lines one tap at a time, hides and then calls back. Another Show, or Hide, ends a showing
// without its callback.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "rooms/talk/TalkLine.h"

namespace rivetta {

class Animator;
class InputHandler;
class Label;

class TalkingDialog : public Component {
 public:
  struct ShowArguments {
    void AddThingsToSay(std::span<const TalkLine> lines) {
      thingsToSay.insert(thingsToSay.end(), lines.begin(), lines.end());
    }

    std::vector<TalkLine> thingsToSay{};
    Action onComplete{};
    // Delivers the taps in place of the dialog's own tap area.
    Handle<InputHandler> inputHandler{};
  };

  // Several may share one figure.
  struct CharacterDescription {
    TalkCharacter character = TalkCharacter::M_CrossHands;
    Handle<GameObject> root;
    Handle<Label> label;
    Handle<Animator> skeleton;
    std::string animationName;
  };

  struct ClickParams {
    bool isWaitingForClick = false;
    bool isClicked = false;
  };

  void Show(ShowArguments arguments);
  // Waits, shows, and runs until the dialog has gone.
  Routine DoShow(ShowArguments arguments, float delay = 0);
  // Stays until it is hidden, and lets pointers through. It keeps out of the way of the work behind it.
  void ShowSingleLine(const std::string& toSay, TalkCharacter character);
  void Hide();

  bool isActive() const { return isActive_; }

  void ButtonCallback_OnClick();
  void InputHandler_OnClick(Vec2 screenPosition);

  // Fits the figure and the bubble to a conversation, or to a single line.
  std::function<void(bool isSingleLine)> arrange;
  Handle<Label> talkLabel;
  Handle<GameObject> clickContainer;
  std::vector<CharacterDescription> characters;
  // Lines added while it talks are said too.
  ShowArguments showArguments;

 private:
  void Update() override { animEnum.Step(); }

  void ShowCharacter(TalkCharacter character, const std::string& text);
  Routine DoSayLines();
  Routine DoWaitForTap();

  Routine animEnum;
  ClickParams clickParams;
  bool isActive_ = false;
  // The figures, each once, though several characters may share one.
  std::vector<Handle<GameObject>> characterRootTransform;
};

void LayOutTalkingDialog(GameObject& layer);

}  // namespace rivetta
