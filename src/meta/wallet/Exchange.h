// One exchange of the economy: what the player pays, what they are given, and why, made as one. Everything
// that it changes is saved together, whichever records that touches, so whatever the disk does and whenever
// the game dies, the saves hold all of it or none of it. What the game holds does too: when its saves cannot
// be made (a record that it touches could not be read, they are too large, its changes fail), every record
// is put back as it was saved before it, and the player is told in one line.
//
//   Exchange{.why = "lives refilled",
//            .price = priceConfig.GetPriceForLives(missing),
//            .changes = [] { EnergyManager::instance()->FillEnergy(); }}
//       .Make();
//
// An exchange made inside another, or inside what an owner saves as one, joins it, and a failure of its
// changes fails the outer one. Inside another, it answers true once joined, and the outermost logs them as
// one line once all of it is saved.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Signal.h"
#include "meta/wallet/CurrencyType.h"

namespace rivetta {

struct Exchange {
  // For the log.
  std::string_view why;
  // Taken from the wallet before anything else.
  std::optional<SingleCurrencyPrice> price;
  // Then added to the wallet, each up to its cap.
  std::vector<SingleCurrencyPrice> earned;
  // All else that it pays or gives, and the record that says that it happened.
  Action changes;
  // Takes what there is when the price is more, as a developer's purchase on the house does.
  bool mayFallShort = false;

  // Whether the wallet can pay the price.
  bool isAffordable() const;

  // False when the wallet cannot pay, an amount is below zero, or its saves cannot be made: then nothing
  // changes. Otherwise every change is made, and saved as one; the log says so after the saves.
  bool Make() const;
};

}  // namespace rivetta
