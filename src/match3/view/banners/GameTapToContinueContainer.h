// Lies over the whole screen during the win sequence, and reports a tap. Its user hides it.
#pragma once

#include <utility>

#include "engine/core/Signal.h"
#include "engine/scene/GameObject.h"

namespace rivetta::NXMatch3 {

class GameTapToContinueContainer : public Component {
 public:
  void Show(Action whenTapped) {
    gameObject().SetActive(true);
    onTapped = std::move(whenTapped);
    isTapped_ = false;
  }
  void Hide() { gameObject().SetActive(false); }

  void ButtonCallback_OnTap() {
    isTapped_ = true;
    Call(onTapped);
  }

  bool isTapped() const { return isTapped_; }

 private:
  Action onTapped;
  bool isTapped_ = false;
};

}  // namespace rivetta::NXMatch3
