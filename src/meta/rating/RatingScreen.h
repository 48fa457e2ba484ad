// Asks whether the player enjoys the game and, if so, for a rating. Push it as a modal layer and call
// `RateCallerSettings::OnDialogShow`; it pops itself.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/helpers/VisualStyleSet.h"
#include "engine/scene/Component.h"

namespace rivetta {

class Animator;
class Label;

class RatingScreen : public Component {
 public:
  std::vector<Handle<GameObject>> widgetsToHide;
  VisualStyleSet buttonStyle;
  VisualStyleSet clickToContinueStyle;
  Handle<Animator> mainAnimation;
  std::string inState;
  Handle<Label> mainlabel;
  Handle<Label> yesLabel;
  Handle<Label> noLabel;
  float minTimeBeforeClick = 0;

  void ButtonCallback_OnYes();
  void ButtonCallback_OnNo();

 private:
  struct ButtonState {
    bool isActive = false;  // a wait has begun; presses count whether or not
    bool isAccepted = false;
    bool isDone = false;
    float time = 0;
  };

  void OnEnable() override;
  void Update() override;
  Routine DoAnimation();
  Routine WaitForButtonPress();
  void ButtonPress(bool success);
  void Say(std::string_view text);
  void ShowYesNo(std::string_view yesText, std::string_view noText);
  void PlayInState();
  void End(bool isLike, bool isGoingToRate);

  Routine animation;
  ButtonState buttonState;
};

}  // namespace rivetta
