// Opens the shop.
#pragma once

#include "engine/scene/Component.h"

namespace rivetta {

class CurrencyShowButton : public Component {
 public:
  void OnClick();
};

}  // namespace rivetta
