// One card of the tasks dialog: a part that can be bought next, and its price.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/math/EasingManager.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "meta/wallet/CurrencyType.h"

namespace rivetta {

class CarModelPart;
class CurrencyItemAnimation;
class Image;
class Label;

class CompletionDialogTask : public Component {
 public:
  struct Task {
    std::string name;
    SingleCurrencyPrice price;
    Handle<CarModelPart> part;
    int index = 0;  // its turn to appear

    void SetIndex(int newIndex) { index = newIndex; }
  };
  using OnPress = std::function<void(CompletionDialogTask&)>;

  Handle<Label> headerLabel, priceLabel;
  Handle<Image> iconImage;
  SpritePtr defaultIcon;
  std::vector<Handle<GameObject>> selectedList, hideWhenSelected;
  Handle<CurrencyItemAnimation> animation;

  void Init(Task newTask, OnPress onPress);
  const Task& task() const { return task_; }

  void SetSelectedActive(bool active);
  void ShowSelected() { SetSelectedActive(true); }
  void AnimateIn(float delay);
  // On unscaled time.
  Routine DoConfirmPress(float duration, float scaleFrom, float scaleTo, EasingEquation easing);
  void ButtonCallback_OnPress();

 private:
  Task task_;
  OnPress onComplete;
};

}  // namespace rivetta
