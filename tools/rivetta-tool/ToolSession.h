// The game, running without a window for as long as a command needs it. It saves into a folder of
// its own, which goes with it, and logs only warnings and errors.
#pragma once

#include <filesystem>
#include <optional>

#include "app/Application.h"
#include "engine/core/Log.h"

namespace rivetta {

class ToolSession {
 public:
  ToolSession();
  ~ToolSession();

 private:
  log::Redirection quietLog;
  std::filesystem::path dataFolder;
  std::optional<Application> application;
};

}  // namespace rivetta
