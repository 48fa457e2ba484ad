// The little menu in the corner of a level, which holds the exit button. It is closed whenever it is shown.
#pragma once

#include "engine/scene/Component.h"

namespace rivetta {
class CurrencyItemAnimation;
}

namespace rivetta::NXMatch3 {

class GameScreenMenu : public Component {
 public:
  enum class State { Open, Closed };

  void ButtonCallback_OnMenuButtonClicked();

  State state() const { return state_; }

  Handle<CurrencyItemAnimation> backgroundInAnimation;
  Handle<CurrencyItemAnimation> backgroundOutAnimation;
  Handle<CurrencyItemAnimation> exitButtonInAnimation;
  Handle<CurrencyItemAnimation> exitButtonOutAnimation;
  Handle<GameObject> backgroundButton;

 private:
  void OnEnable() override;
  void Show();
  void Hide();

  State state_ = State::Closed;
};

}  // namespace rivetta::NXMatch3
