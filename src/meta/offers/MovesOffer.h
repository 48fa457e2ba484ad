// Extra moves, and perhaps some powerups, for sale to a player who has run out.
#pragma once

#include <vector>

#include "engine/data/Fields.h"
#include "match3/model/ChipType.h"
#include "meta/wallet/CurrencyType.h"

namespace rivetta {

struct MovesOffer {
  struct PowerupDefinition {
    NXMatch3::ChipType powerupType = NXMatch3::ChipType::Chip;
    int count = 1;

    RIVETTA_FIELDS(powerupType, count)
  };

  int movesCount = 0;
  SingleCurrencyPrice price{};
  std::vector<PowerupDefinition> powerups{};

  RIVETTA_FIELDS(movesCount, price, powerups)
};

}  // namespace rivetta
