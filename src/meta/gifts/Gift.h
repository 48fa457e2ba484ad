// Something that the player is given rather than sold, and the list of them that fills one box.
#pragma once

#include <chrono>
#include <vector>

#include "engine/data/Fields.h"
#include "engine/platform/DateTime.h"
#include "match3/game/boosters/PowerupType.h"
#include "match3/model/level/BoosterConfig.h"

namespace rivetta {

enum class GiftType { Coins, Powerup, Booster, Energy, Stars };
RIVETTA_ENUM_NAMES(GiftType, Coins, Powerup, Booster, Energy, Stars)

struct Gift {
  GiftType giftType = GiftType::Coins;
  NXMatch3::PowerupType powerupType = NXMatch3::PowerupType::Hammer;
  NXMatch3::BoosterType boosterType = NXMatch3::BoosterType::BombBooster;
  int amount = 0;
  int hours = 0;  // of free energy
  RIVETTA_FIELDS(giftType, powerupType, boosterType, amount, hours)

  static Gift CreateCoins(int amount) { return {.amount = amount}; }
  static Gift CreateStars(int amount) { return {.giftType = GiftType::Stars, .amount = amount}; }
  static Gift CreateEnergy(int hours) { return {.giftType = GiftType::Energy, .hours = hours}; }
  static Gift CreatePowerup(NXMatch3::PowerupType type, int amount) {
    return {.giftType = GiftType::Powerup, .powerupType = type, .amount = amount};
  }
  static Gift CreateBooster(NXMatch3::BoosterType type, int amount) {
    return {.giftType = GiftType::Booster, .boosterType = type, .amount = amount};
  }

  TimeSpan duration() const { return std::chrono::hours{hours}; }
  // Whether the two differ in no more than how much they give.
  bool IsSameKind(const Gift& other) const;
  // Grants it.
  void ConsumeGift() const;
};

class Json;
class ReadContext;
// As any record, but an amount below zero is bad data: it would take from whoever is given it.
void ReadValue(const Json& json, Gift& gift, const ReadContext& at);

struct GiftsDefinition {
  std::vector<Gift> gifts;
  RIVETTA_FIELDS(gifts)

  void Add(const Gift& gift) { gifts.push_back(gift); }
  // Grants them all, in one exchange.
  void ConsumeGift() const;
};

}  // namespace rivetta
