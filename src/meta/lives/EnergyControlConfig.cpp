/*
 * Turns the settings of the lives asset into conversions between lives, energy and time. A life's
 * energy is the maximum divided by the number of lives, and one point comes back every
 * `secondsToRefreshPoint`. With the defaults of 50 energy, 5 lives and 30 seconds, a life is 10
 * points and takes 300 seconds.
 */
#include "meta/lives/EnergyControlConfig.h"

#include <cmath>
#include <utility>

#include "app/singletons/PerRun.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace rivetta {

namespace {

// The lives ask for their asset many times a second.
PerRun<bool> hasToldOfBadData;

}  // namespace

EnergyControlConfig* EnergyControlConfig::instance() {
  constexpr std::string_view name = "EnergyControlConfig";
  if (!resources::Exists(name)) return nullptr;
  try {
    return &resources::Require<EnergyControlConfig>(name);
  } catch (const DataError& error) {
    if (!std::exchange(*hasToldOfBadData, true)) log::Error("{}", error.what());
    return nullptr;
  }
}

// Cut to whole points: 50 energy over 4 lives gives 12 a life, not 12.5, and a warning.
int EnergyControlConfig::energyPointPerCoin() const {
  const float points = maxEnergy / static_cast<float>(totalCoin);
  if (points != std::trunc(points)) log::Warning("maxEnergy can not be devided by energyCoin exactly!");
  return TruncateToInt(points);
}

float EnergyControlConfig::secPerCoin() const {
  return maxEnergy * static_cast<float>(secondsToRefreshPoint) / static_cast<float>(totalCoin);
}

float EnergyControlConfig::CoinsToEnergy(int coins) const {
  return static_cast<float>(int64_t{coins} * energyPointPerCoin());
}

float EnergyControlConfig::GetEnergyForTimespan(TimeSpan timeSpan) const {
  return static_cast<float>(TotalSeconds(timeSpan)) / static_cast<float>(secondsToRefreshPoint);
}

// Drops the fraction of a point before multiplying, so 2.9 points at 30 seconds each take 60
// seconds, not 87.
TimeSpan EnergyControlConfig::TimeToGainEnergy(float energyGain) const {
  return std::chrono::seconds{int64_t{TruncateToInt(energyGain)} * secondsToRefreshPoint};
}

}  // namespace rivetta
