// The offers of extra moves, which get dearer with each one bought in a stage.
#pragma once

#include <vector>

#include "app/singletons/AssetSingleton.h"
#include "engine/data/Fields.h"
#include "meta/offers/MovesOffer.h"

namespace rivetta {

namespace NXMatch3 {
struct StageState;
}

class BuyMovesPricesConfig : public AssetSingleton<BuyMovesPricesConfig> {
 public:
  using OfferConfig = MovesOffer;

  std::vector<OfferConfig> offers;
  RIVETTA_FIELDS(offers)

  // The last offer repeats. Null only when there are none.
  const OfferConfig* GetOffer(int index) const;
  const OfferConfig* GetOffer(const NXMatch3::StageState& state) const;
};

}  // namespace rivetta
