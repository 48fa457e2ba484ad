// Hands a list of gifts over: a closed box, a tap to open it, the gifts side by side, a tap to leave. Unless
// the caller has given them already, in the exchange that earned them, they are given as the screen first
// appears, so leaving early loses nothing.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/helpers/ComponentPool.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "meta/gifts/Gift.h"

namespace rivetta {

class Animator;
class Label;
class UIWaitForTap;

class GiftBoxScreen : public Component {
 public:
  using GiftType = rivetta::GiftType;
  using Gift = rivetta::Gift;
  using GiftsDefinition = rivetta::GiftsDefinition;

  struct ShowArguments {
    std::string title{};
    // Must pop the screen; without one it pops itself.
    Action onComplete{};
    // None gives a sample of every kind.
    std::optional<GiftsDefinition> giftsDefinition{};
    bool isGiven = false;
  };

  std::vector<Handle<GameObject>> widgetsToHide;
  Handle<GameObject> giftBoxContainer;
  Handle<Animator> giftBoxAnimator;
  std::string giftBoxInAnimationName;
  Handle<UIWaitForTap> waitForTap;
  Handle<GameObject> openContainer;
  ComponentPool giftItemPool;
  Handle<Label> titleText;
  float padding = 10;

  void Show(ShowArguments arguments);

 private:
  void OnEnable() override;
  void Update() override { animation.Step(); }
  void Init();
  Routine InAnimation();

  ShowArguments showArguments;
  bool isGranted = false;
  Routine animation;
};

}  // namespace rivetta
