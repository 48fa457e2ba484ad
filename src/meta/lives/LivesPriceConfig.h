// What it costs to refill lives, stage by stage.
#pragma once

#include <algorithm>
#include <vector>

#include "app/singletons/AssetSingleton.h"
#include "engine/data/Fields.h"
#include "meta/wallet/CurrencyType.h"

namespace rivetta {

class LivesPriceConfig : public AssetSingleton<LivesPriceConfig> {
 public:
  struct PriceConfig {
    SingleCurrencyPrice pricePerLife{};
    int levelIndex = 0;
    RIVETTA_FIELDS(pricePerLife, levelIndex)

    SingleCurrencyPrice GetPriceForLives(int lives) const {
      return {lives * pricePerLife.cost, pricePerLife.currency};
    }
  };

  std::vector<PriceConfig> priceConfigs;
  PriceConfig defaultConfig;
  RIVETTA_FIELDS(priceConfigs, defaultConfig)

  const PriceConfig& GetPriceForLevelOrDefault(int levelIndex) const {
    const auto found = std::ranges::find(priceConfigs, levelIndex, &PriceConfig::levelIndex);
    return found == priceConfigs.end() ? defaultConfig : *found;
  }
};

}  // namespace rivetta
