// A developer's button, which adds a random number of coins.
#pragma once

#include "engine/scene/Component.h"
#include "match3/model/FloatRange.h"

namespace rivetta {

class LoadingPanel;

class PlayButton : public Component {
 public:
  Handle<LoadingPanel> panel;  // not used
  NXMatch3::FloatRange coins;

  void OnClick();
};

}  // namespace rivetta
