// A developer's button, which adds a random number of coins.
#pragma once

#include "engine/scene/Component.h"
#include "match3/model/FloatRange.h"

namespace rivetta {

class PlayButton : public Component {
 public:
  NXMatch3::FloatRange coins;

  void OnClick();
};

}  // namespace rivetta
