// Covers the screen and waits for one tap, for a routine or for a callback.
#pragma once

#include "engine/core/Routine.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace rivetta {

class UIWaitForTap : public Component {
 public:
  struct TapState {
    bool isTapped = false;
    bool isWaitingForTap = false;
    Action onTap;

    void CallOnTap() const { Call(onTap); }
  };

  // The catcher's own object: that is what a tap hides.
  Handle<GameObject> tapContainer;
  TapState tapState;

  // Ends on the step after the tap, or after `Hide`.
  Routine DoWaitForTap();
  void OnTap(Action onTap);
  void Hide();

  void ButtonCallback_OnTap();

 private:
  bool isPending() const { return tapState.isWaitingForTap && !tapState.isTapped; }
};

}  // namespace rivetta
