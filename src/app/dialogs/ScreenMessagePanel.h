// A line of text that an animation carries across the screen. The animation starts on the trigger "Play", and
// must end by calling `ScreenMessage::OnAnimationEnd`.
#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace rivetta {

class Animator;
class Label;
class ScreenMessagePanel;

class ScreenMessage : public Component {
 public:
  Handle<Animator> animator;
  Handle<Label> text;

  void Init(ScreenMessagePanel& owningPanel, std::string_view message);
  void Play();
  void OnAnimationEnd();

 private:
  Handle<ScreenMessagePanel> panel;
};

class ScreenMessagePanel : public Component {
 public:
  Handle<ScreenMessage> message;

  void Play(std::string_view text);
};

}  // namespace rivetta
