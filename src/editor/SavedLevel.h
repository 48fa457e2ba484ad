// An editor file: a level with its history, as JSON in the folder "NXSavedStages" of the data folder.
// Its `level` can join a level database as it is.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "match3/model/level/LevelDefinition.h"

namespace rivetta::NXMatch3 {

struct SavedLevel {
  using Path = std::filesystem::path;

  std::optional<LevelDefinition> level;
  std::vector<LevelDefinition> undoList;  // oldest first
  std::vector<LevelDefinition> redoList;  // the most recently undone last
  RIVETTA_FIELDS(level, undoList, redoList)

  static Path DirectoryPath();
  // None for a name that would lead out of the folder.
  static std::optional<Path> FullPath(std::string_view name);
  static bool IsExtensionCorrect(const Path& fullPath) { return fullPath.extension() == ".json"; }
  static std::string NameFromFullPath(const Path& fullPath) { return fullPath.filename(); }

  // Replaces the file atomically. Throws FileError.
  void Save(const Path& path) const;

  // None for a missing or blank file; what it gives has a level. Throws FileError, or DataError for a file
  // that the editor could not have written. Unfinished work, such as half a tutorial, is accepted.
  static std::optional<SavedLevel> Load(const Path& path);
};

}  // namespace rivetta::NXMatch3
