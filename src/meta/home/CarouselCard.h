// One room or car in a carousel: its picture and texts, and whether it is locked, open or passed.
#pragma once

#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace rivetta {

class Image;
class Label;

class CarouselCard : public Component {
 public:
  Handle<Label> titleLabel, descriptionLabel;
  Handle<Image> mainImage;
  std::vector<Handle<GameObject>> widgetsToHide;
  Handle<GameObject> lockedStyle, completeStyle, unlockAnimation, passAnimation;
  float unlockAnimationDuration = 0;
  float passAnimationDuration = 0;

  virtual void Callback_OnClick() = 0;

  void ShowLocked() { ShowOnly(lockedStyle); }
  void ShowOpenNotPassed() { ShowOnly(nullptr); }
  void ShowPassedAnimation() { ShowOnly(passAnimation); }
  void ShowUnlockAnimation() { ShowOnly(unlockAnimation); }

 protected:
  void ShowContent(std::string_view title, std::string_view description, const SpritePtr& picture);
  void ShowState(bool isPassed, bool isLocked);

  // Answers a tap: saves the selected index and leaves the carousel, or only plays the refusal.
  static void Choose(std::string_view name, int index, bool isAllowed);

 private:
  void ShowOnly(GameObject* style);
};

}  // namespace rivetta
