// The gifts that players can send one another.
#pragma once

#include <string>
#include <vector>

#include "engine/data/Fields.h"

namespace rivetta {

enum class FbObjectType { EnergyGift, CoinGift, DollarGift, CinemaTrip, None };
RIVETTA_ENUM_NAMES(FbObjectType, EnergyGift, CoinGift, DollarGift, CinemaTrip, None)

struct FacebookGiftObject {
  FbObjectType objectType = FbObjectType::EnergyGift;
  std::string objectId;
  std::string message;
  float popularityBoost = 0;
  float moodBoost = 0;
  int coinCost = 0;

  RIVETTA_FIELDS(objectType, objectId, message, popularityBoost, moodBoost, coinCost)
};

struct NXMessageConfig {
  std::vector<FacebookGiftObject> giftDefinitions;
  RIVETTA_FIELDS(giftDefinitions)

  // Null while the asset is missing.
  static const NXMessageConfig* instance();

  // The first of that kind, or null.
  const FacebookGiftObject* GetGiftForType(FbObjectType type) const;
};

}  // namespace rivetta
