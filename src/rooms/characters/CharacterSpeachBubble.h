// Shows a character's words. The decorating screen keeps its object over the speaker's head; the balloon
// grows with the text and slides so as to stay on the screen.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace rivetta {

class AlphaGroup;
class CharacterAvatar;
class Label;

class CharacterSpeachBubble : public Component {
 public:
  Handle<Label> label;
  Handle<GameObject> balloon;  // its pivot is the middle of its bottom edge
  Handle<AlphaGroup> mainCanvasGroup;
  std::string characterName;
  Handle<const CharacterAvatar> avatar;

  void SetActive(bool active);
  void SetText(std::string_view text);
  void SetAlpha(float alpha);

 private:
  void LateUpdate() override;
};

}  // namespace rivetta
