// Every section of the settings file that the game reads, so that the file is checked whole at start.
#pragma once

#include <span>

#include "engine/platform/SettingsFile.h"

namespace rivetta {

std::span<const SettingsFile::Reader> SettingsSections();

}  // namespace rivetta
