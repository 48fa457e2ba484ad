// What it costs to refill lives, stage by stage.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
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

    // A total past what a balance can hold stays there, so that it is never cheap.
    SingleCurrencyPrice GetPriceForLives(int lives) const {
      using Limits = std::numeric_limits<int>;
      const int64_t total = int64_t{lives} * pricePerLife.cost;
      return {static_cast<int>(std::clamp<int64_t>(total, Limits::min(), Limits::max())),
              pricePerLife.currency};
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
