// How much energy makes a life, and how fast it comes back. A "coin" here is a life.
#pragma once

#include <string>
#include <vector>

#include "engine/data/Fields.h"
#include "engine/platform/DateTime.h"
#include "meta/wallet/CurrencyType.h"

namespace rivetta {

struct EnergyControlConfig {
  struct EnergyPackConfig {
    std::string packID;
    SingleCurrencyPrice price;
    int count = 0;
    std::vector<std::string> displayStyles;
    std::vector<int> timeLimits;
    std::string storeName;
    std::string nameSuffix = "Drink";
    RIVETTA_FIELDS(packID, price, count, displayStyles, timeLimits, storeName, nameSuffix)
  };

  struct EnergyPackBundle {
    std::string packName;
    std::vector<EnergyPackConfig> packs;
    RIVETTA_FIELDS(packName, packs)
  };

  std::string energyNotificationsName = "Energy";
  float maxEnergy = 50;
  int secondsToRefreshPoint = 30;
  int totalCoin = 5;
  SingleCurrencyPrice price;
  SingleCurrencyPrice freePlay24hPrice;
  std::vector<EnergyPackBundle> energyPackBundles;
  RIVETTA_FIELDS(energyNotificationsName, maxEnergy, secondsToRefreshPoint, totalCoin, price,
                 freePlay24hPrice, energyPackBundles)

  // Null while the asset cannot be loaded. Each use tries again; bad data in it is logged once a run.
  static EnergyControlConfig* instance();

  int energyPointPerCoin() const;
  float secPerCoin() const;
  float CoinsToEnergy(int coins) const;
  float GetEnergyForTimespan(TimeSpan timeSpan) const;
  TimeSpan TimeToGainEnergy(float energyGain) const;
};

}  // namespace rivetta
