/*
 * Builds the platform's members in the order the header declares them.
 */
#include "engine/platform/Platform.h"

#include <utility>

namespace rivetta {

// `chosen` is moved from first, so the later members read `options`, which must stay declared
// before them.
Platform::Platform(Options chosen, std::span<const SettingsFile::Reader> settingsSections)
    : options(std::move(chosen)),
      settings_(options.settingsFile, settingsSections),
      dataFolder_(*options.fileSystem, options.dataFolder, DataFolder::Use::exclusive),
      preferences_(dataFolder_.Subfolder(preferencesFolderName)) {}

}  // namespace rivetta
