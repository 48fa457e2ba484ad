// Stands in for a store's billing plugin, and takes no money. Like a real store it keeps a paid purchase, in
// a file of its own, from the moment it is paid until the game has taken it: consumed it, or, for a store
// whose purchases are never consumed, received its answer and written to the disk what it saved then. Until
// then every query delivers it again.
//
// Its file is outside input too. Anything but a regular file there, or a file that holds anything but the
// purchases that it writes, is kept aside under a name that says it is damaged and when, with a warning, and
// never written over; the purchases that can still be read in it are kept again, and delivered.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/data/Fields.h"
#include "engine/data/Json.h"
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

  // `Once` is for a store whose purchases are never consumed: one answer that reaches the game is enough.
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
  // Answers with the purchase; in the mode that delivers once, it is no longer kept once the game has it and
  // its saves are on the disk.
  void Deliver(const Json& purchase) const;

  Settings settings;
  Delivery delivery;
  bool isSetUp = false;
  bool isInventoryAvailable = false;
};

RIVETTA_ENUM_NAMES(SimulatedStore::Settings::Outcome, Success, Cancelled, Failed, AlreadyOwned, UnknownError,
                   NoAnswer)

}  // namespace rivetta
