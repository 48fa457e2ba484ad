// What the game takes from the machine it runs on: the data folder, the preferences, the wall clock, the
// settings file, the browser and the plugins. One exists for as long as the application runs, and a test
// replaces whichever seam it wants to drive.
#pragma once

#include <filesystem>
#include <memory>
#include <span>

#include "engine/core/Current.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/PluginBridge.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/SettingsFile.h"

namespace rivetta {

class Platform : public Current<Platform> {
 public:
  // The folder of the data folder that holds the preferences.
  static constexpr std::string_view preferencesFolderName = "preferences";

  struct Options {
    std::filesystem::path dataFolder{};
    // Empty for no settings at all.
    std::filesystem::path settingsFile{};
    bool isDeveloperMode = false;
    // Whether the one who saves waits until the save is on the disk, as a test that counts the disk's
    // operations wants; the game's saves are written behind.
    bool savesWaitForTheDisk = false;

    std::shared_ptr<FileSystem> fileSystem = std::make_shared<FileSystem>();
    std::shared_ptr<WallClock> clock = std::make_shared<WallClock>();
    std::shared_ptr<Desktop> desktop = std::make_shared<Desktop>();
  };

  // Throws when the data folder cannot be written to or another run holds it, and when the settings file
  // cannot be read. The data folder is this run's alone until the platform goes. The readers name every
  // section of the settings file that the program knows.
  explicit Platform(Options options, std::span<const SettingsFile::Reader> settingsSections = {});

  // The one switch for everything that is meant for developers and designers.
  bool isDeveloperMode() const { return options.isDeveloperMode; }
  bool savesWaitForTheDisk() const { return options.savesWaitForTheDisk; }
  const WallClock& clock() const { return *options.clock; }
  FileSystem& fileSystem() { return *options.fileSystem; }
  Desktop& desktop() { return *options.desktop; }
  DataFolder& dataFolder() { return dataFolder_; }
  Preferences& preferences() { return preferences_; }
  const SettingsFile& settings() const { return settings_; }
  PluginBridge& plugins() { return plugins_; }

 private:
  Options options;
  SettingsFile settings_;
  DataFolder dataFolder_;
  Preferences preferences_;
  PluginBridge plugins_;
};

}  // namespace rivetta
