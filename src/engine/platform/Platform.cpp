#include "engine/platform/Platform.h"

#include <utility>

namespace rivetta {

Platform::Platform(Options chosen)
    : options(std::move(chosen)),
      settings_(options.settingsFile),
      dataFolder_(*options.fileSystem, options.dataFolder),
      preferences_(dataFolder_.Subfolder("preferences")) {}

}  // namespace rivetta
