// A social network with one account. The same `userId` on two data folders is the same player.
#pragma once

#include <string>
#include <utility>

#include "engine/data/Fields.h"
#include "engine/platform/PluginBridge.h"

namespace rivetta {

class SimulatedLogin : public Plugin {
 public:
  enum class Mode { Success, Error, NoAnswer };

  // The section "simulatedLogin" of the settings file.
  struct Settings {
    std::string userId;
    Mode mode = Mode::Success;
    RIVETTA_FIELDS(userId, mode)
  };

  explicit SimulatedLogin(Settings settings) : settings(std::move(settings)) {}

  PluginValue Call(std::string_view method, std::span<const PluginValue> arguments) override;

 private:
  Settings settings;
};
RIVETTA_ENUM_NAMES(SimulatedLogin::Mode, Success, Error, NoAnswer)

}  // namespace rivetta
