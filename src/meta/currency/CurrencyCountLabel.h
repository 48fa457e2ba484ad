// Shows the coin balance, in groups of three digits, as it stands each time the label appears.
#pragma once

#include "engine/scene/Component.h"

namespace rivetta {

class Label;

class CurrencyCountLabel : public Component {
 public:
  Handle<Label> coinsLabel;

  void Reinit();
  static void ShowBalance(Label* label);

 private:
  void OnEnable() override { Reinit(); }
};

}  // namespace rivetta
