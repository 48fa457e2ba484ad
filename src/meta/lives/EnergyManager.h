// The player's lives, which its names call coins. They are not stored as a count: the save holds an amount of
// energy and the local time at which it was written, and the rest is worked out when asked. Setting the lives
// drops the progress towards the next one. While energy is free, stages neither take a life nor give one
// back.
#pragma once

#include <string>

#include "app/singletons/BehaviourSingleton.h"
#include "engine/platform/DateTime.h"

namespace rivetta {

namespace ProtoModels {
struct OwnedItemDAO;
}

class EnergyManager : public BehaviourSingleton<EnergyManager> {
 public:
  // Lives

  // May exceed the maximum, and be negative.
  int ownedPlayCoins() const;
  void SetOwnedPlayCoins(int lives);
  int maxLives() const;
  bool isFullLives() const { return ownedPlayCoins() >= maxLives(); }
  bool HasEnergyForOneLife() const { return isFreeEnergy() || ownedPlayCoins() >= 1; }
  void SpendLifeIfNotFreeEnergy();
  void AddLifeIfNotFreeEnergy();
  void ConsumeCoin(int coinAmount);
  // Keeps the progress towards the next life, unless that leaves more than the maximum.
  void AddCoins(int coinAmount);
  float secPerCoin() const;
  float secToNextCoin() const;

  // Energy

  float MaxEnergy() const;
  float GetCurrentEnergyValue() const;
  float GetCurrentEnergyPercent() const;
  bool HasEnoughEnergy(float energyNeededToHave) const;
  TimeSpan TimeSpanTillEnergyFull() const;
  void SetEnergy(float energy);
  void FillEnergy();
  void GainEnergy(float energyToGain) { SetEnergy(GetCurrentEnergyValue() + energyToGain); }
  void DebugChangeEnergy(float modifyEnergtPoints) { GainEnergy(modifyEnergtPoints); }
  void SpendEnergy(float energyToSpend);

  // Free energy

  bool isFreeEnergy() const { return isUnlimitedInfiniteEnergy() || isLimitedFreeEnergyActive(); }
  bool isUnlimitedInfiniteEnergy() const;
  bool isLimitedFreeEnergyActive() const;
  TimeSpan limitedEnergyTimespanLeft() const;
  void UpdateLimitedEnergy(float passedTimeSec);
  static bool IsActive(const ProtoModels::OwnedItemDAO& owned);
  // Negative once it has run out. Turning the clock back does not lengthen it.
  static TimeSpan ActiveTimespanLeft(const ProtoModels::OwnedItemDAO* owned);

 private:
  ProtoModels::OwnedItemDAO* limitedEnergyItem() const;

  // The names of the two items, from their first use.
  mutable std::string freeEnergyString_;
  mutable std::string limitedFreeEnergyString_;
};

}  // namespace rivetta
