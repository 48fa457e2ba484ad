/*
 * Works out the player's lives from the saved energy and the time it was written. Reads go through
 * `GetCurrentEnergyValue`, which adds what has come back since then, and writes go through
 * `SetEnergy`, which stores the new amount with the present time. A relative change must therefore
 * start from the current value, not the saved one, or the energy regained so far is lost. Whether
 * energy is free depends on two inventory items, one without an end and one that
 * `UpdateLimitedEnergy` runs down.
 */
#include "meta/lives/EnergyManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"
#include "meta/inventory/PlayerInventory.h"
#include "meta/lives/EnergyControlConfig.h"
#include "services/storage/NXPlayerSettings.h"

namespace rivetta {

namespace {

// Without its asset the game stays playable, on the defaults.
const EnergyControlConfig& energyConfig() {
  static const EnergyControlConfig defaults;
  const EnergyControlConfig* asset = EnergyControlConfig::instance();
  return asset ? *asset : defaults;
}

// Asks for the name only while the cache is empty. The callers pass mutable members, so that const
// queries can fill them.
const std::string& NameOnce(std::string& name, PlayerInventory::Item item) {
  if (name.empty()) name = EnumName(item);
  return name;
}

}  // namespace

int EnergyManager::ownedPlayCoins() const {
  // Rounds down: at 10 points a life, 29 energy is 2 lives, and the other 9 points are progress.
  return FloorToInt(GetCurrentEnergyValue() / energyConfig().CoinsToEnergy(1));
}

void EnergyManager::SetOwnedPlayCoins(int lives) { SetEnergy(energyConfig().CoinsToEnergy(lives)); }

int EnergyManager::maxLives() const { return energyConfig().totalCoin; }

void EnergyManager::SpendLifeIfNotFreeEnergy() {
  if (!isFreeEnergy()) SetOwnedPlayCoins(ownedPlayCoins() - 1);
}

void EnergyManager::AddLifeIfNotFreeEnergy() {
  if (!isFreeEnergy()) SetOwnedPlayCoins(ownedPlayCoins() + 1);
}

void EnergyManager::ConsumeCoin(int coinAmount) {
  // Amounts of zero or less stop here, so this cannot add lives or lower the session's count.
  if (isFreeEnergy() || coinAmount <= 0) return;
  NXPlayerSettings::instance().IncreaseSessionCoins(coinAmount);
  AddCoins(-coinAmount);
}

void EnergyManager::AddCoins(int coinAmount) {
  const float life = energyConfig().CoinsToEnergy(1);
  const float energy = std::max(0.0f, GetCurrentEnergyValue() + static_cast<float>(coinAmount) * life);
  // Above the maximum only whole lives are kept. At 10 points a life and a maximum of 50, 47 plus
  // a life is 57 and becomes 50, while 38 plus a life stays 48.
  SetEnergy(energy > energyConfig().maxEnergy ? life * std::floor(energy / life) : energy);
}

float EnergyManager::secPerCoin() const { return energyConfig().secPerCoin(); }

float EnergyManager::secToNextCoin() const {
  if (isFullLives()) return 0;
  // Both terms are times counted from zero energy: when the next life is complete, less what has
  // been earned. At 300 seconds a life and 23 of 50 energy, that is 3 * 300 - 0.46 * 300 * 5 = 210
  // seconds.
  return secPerCoin() * static_cast<float>(ownedPlayCoins() + 1) -
         GetCurrentEnergyPercent() * secPerCoin() * static_cast<float>(maxLives());
}

float EnergyManager::MaxEnergy() const {
  constexpr float withoutAsset = 100;
  return EnergyControlConfig::instance() ? energyConfig().maxEnergy : withoutAsset;
}

float EnergyManager::GetCurrentEnergyValue() const {
  const ProtoModels::PlayerModel& save = NXPlayerSettings::instance().model;
  const float missing = energyConfig().maxEnergy - save.energy;
  // Energy at or above the maximum neither grows nor is cut back.
  if (missing <= 0) return save.energy;
  const float gain = energyConfig().GetEnergyForTimespan(DateTime::Now() - DateTime{save.lastTimeTookEnergy});
  // A clock turned back makes the gain negative, which counts as none. Otherwise 20 saved and 300
  // seconds at 30 a point give 30, and a long absence stops at the maximum.
  return gain >= missing ? energyConfig().maxEnergy : save.energy + std::max(gain, 0.0f);
}

float EnergyManager::GetCurrentEnergyPercent() const {
  return GetCurrentEnergyValue() / energyConfig().maxEnergy;
}

bool EnergyManager::HasEnoughEnergy(float energyNeededToHave) const {
  return isFreeEnergy() || energyNeededToHave <= GetCurrentEnergyValue();
}

TimeSpan EnergyManager::TimeSpanTillEnergyFull() const {
  const float missing = energyConfig().maxEnergy - GetCurrentEnergyValue();
  // Energy may be above the maximum, which would make the time negative.
  return TimeSpanFromSeconds(
      std::max(0.0f, missing * static_cast<float>(energyConfig().secondsToRefreshPoint)));
}

void EnergyManager::SetEnergy(float energy) {
  NXPlayerSettings::instance().SetEnergy(energy, DateTime::Now());
}

void EnergyManager::FillEnergy() { SetEnergy(energyConfig().maxEnergy); }

void EnergyManager::SpendEnergy(float energyToSpend) {
  if (!isFreeEnergy()) SetEnergy(std::max(0.0f, GetCurrentEnergyValue() - energyToSpend));
}

ProtoModels::OwnedItemDAO* EnergyManager::limitedEnergyItem() const {
  return PlayerInventory::instance().owned.GetItemWithName(
      NameOnce(limitedFreeEnergyString_, PlayerInventory::Item::FreeEnergyLimited));
}

bool EnergyManager::isUnlimitedInfiniteEnergy() const {
  return PlayerInventory::instance().IsOwned(NameOnce(freeEnergyString_, PlayerInventory::Item::FreeEnergy));
}

bool EnergyManager::isLimitedFreeEnergyActive() const {
  const ProtoModels::OwnedItemDAO* item = limitedEnergyItem();
  return item && IsActive(*item);
}

TimeSpan EnergyManager::limitedEnergyTimespanLeft() const { return ActiveTimespanLeft(limitedEnergyItem()); }

void EnergyManager::UpdateLimitedEnergy(float passedTimeSec) {
  if (!isLimitedFreeEnergyActive()) return;
  ProtoModels::OwnedItemDAO& item = *limitedEnergyItem();
  // The check time only moves forward and is not before the purchase, so after the clock is turned
  // back the latest time seen still counts.
  item.lastCheckTime = std::max({item.purchaseTime, item.lastCheckTime, DateTime::Now().ticks});
  item.timeLeft -= TimeSpanFromSeconds(passedTimeSec).count();
  PlayerInventory::instance().owned.Save();
}

bool EnergyManager::IsActive(const ProtoModels::OwnedItemDAO& owned) {
  // A total duration of zero means that the item does not run out, so its time left is not looked
  // at.
  return owned.totalDuration == 0 || (owned.timeLeft > 0 && ActiveTimespanLeft(&owned) >= TimeSpan::zero());
}

TimeSpan EnergyManager::ActiveTimespanLeft(const ProtoModels::OwnedItemDAO* owned) {
  // Tested before the time left, since an item without an end need not have any. It reports a
  // year.
  if (owned && owned->totalDuration <= 0) return std::chrono::days{365};
  if (!owned || owned->timeLeft <= 0) return std::chrono::seconds{-1};
  const DateTime end = DateTime{owned->purchaseTime} + TimeSpan{owned->totalDuration};
  // The nearer of two ends counts. For an hour bought at 12:00, with 40 minutes still on
  // `timeLeft` and the clock at 12:50, 10 minutes are left.
  return std::min(TimeSpan{owned->timeLeft}, end - std::max(DateTime{owned->lastCheckTime}, DateTime::Now()));
}

}  // namespace rivetta
