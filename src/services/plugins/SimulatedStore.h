// Stands in for a store's billing plugin, and takes no money. Like a real store it keeps a paid purchase, in
// a file of its own, and delivers it at every query until the game has consumed it.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/data/Fields.h"
#include "engine/platform/PluginBridge.h"

namespace rivetta {

class SimulatedStore : public Plugin {
 public:
  // The "simulatedStore" section of the settings file.
  struct Settings {
    // What becomes of every purchase. With `NoAnswer` it is paid for, but only a later query tells.
    enum class Outcome { Success, Cancelled, Failed, AlreadyOwned, UnknownError, NoAnswer };

    Outcome outcome = Outcome::Success;
    std::string currencyCode = "USD";
    std::string currencySymbol = "$";
    // In millionths of the currency, by product id.
    std::map<std::string, int64_t> prices;
    int64_t defaultPrice = 990'000;
    RIVETTA_FIELDS(outcome, currencyCode, currencySymbol, prices, defaultPrice)
  };

  // `Once` is for a store whose purchases are never consumed.
  enum class Delivery { UntilConsumed, Once };

  SimulatedStore(Settings settings, Delivery delivery) : settings(std::move(settings)), delivery(delivery) {}

  PluginValue Call(std::string_view method, std::span<const PluginValue> arguments) override;

 private:
  int64_t PriceOf(const std::string& productId) const;
  std::string FormattedPrice(const std::string& productId) const;
  void StartPurchase(const std::string& productId) const;
  void Charge(const std::string& productId) const;
  void Query();
  void Consume(const std::string& token) const;

  Settings settings;
  Delivery delivery;
  bool isSetUp = false;
  bool isInventoryAvailable = false;
};

RIVETTA_ENUM_NAMES(SimulatedStore::Settings::Outcome, Success, Cancelled, Failed, AlreadyOwned, UnknownError,
                   NoAnswer)

}  // namespace rivetta
