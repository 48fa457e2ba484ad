/*
 * Starts the game on a new folder in the temporary directory, and ends both together.
 */
#include "ToolSession.h"

#include "engine/platform/Guid.h"

namespace rivetta {

ToolSession::ToolSession()
    : quietLog([](log::Level level, std::string_view line) {
        if (level != log::Level::Info) fmt::print(stderr, "{}\n", line);
      }),
      dataFolder(std::filesystem::temp_directory_path() / ("rivetta-tool-" + NewGuid())) {
  Application::Options options;
  options.platform.dataFolder = dataFolder;
  application.emplace(options);
}

ToolSession::~ToolSession() {
  // The game ends before its folder is removed, so nothing in it is still in use.
  application.reset();
  // Keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(dataFolder, ignored);
}

}  // namespace rivetta
