// The counter of one currency.
#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "meta/currency/UINXParticleCreator.h"
#include "meta/wallet/CurrencyType.h"

namespace rivetta {

class Label;

class CurrencyDisplay : public Component {
 public:
  Handle<Label> countLabel;
  Handle<GameObject> currencySymbol;  // where won coins and stars fly to
  CurrencyType currencyType = CurrencyType::coins;
  bool displayCarPartsCurrency = false;  // stars, whichever currency they are
  UINXParticleCreator particleCreator;

  CurrencyType displayedCurrency() const;
  int64_t balance() const;
  // Also takes its earlier shines away.
  void Init(int64_t count);
  void InitWithDisplayCurrency() { DisplayCount(balance()); }
  void DisplayCount(int64_t count);
  void ShowShineParticle() { particleCreator.CreateAndRunParticles("Shine", currencySymbol); }
};

}  // namespace rivetta
