// Logs the rating page that it is asked to open, and answers the network test as the desktop does.
#pragma once

#include "engine/platform/PluginBridge.h"

namespace rivetta {

class SimulatedSupportMenu : public Plugin {
 public:
  PluginValue Call(std::string_view method, std::span<const PluginValue> arguments) override;
};

}  // namespace rivetta
