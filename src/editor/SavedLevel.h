// An editor file: a level with its history, as JSON in the folder "NXSavedStages" of the data folder.
// Its `level` can join a level database as it is.
//
// A file in that folder is outside input, as a hand-made or damaged one may be there: no more than
// `largestFile` bytes of it are read, nothing but a regular file is opened, nor anything through a link at
// the folder's own name, and what is read is checked as the editor's own tools check a level. What the editor
// would not have kept is dropped, with one line each.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "match3/model/level/LevelDefinition.h"

namespace rivetta::NXMatch3 {

struct SavedLevel {
  using Path = std::filesystem::path;

  // Far above any that the editor writes: the largest board with a whole history takes about 17 MB.
  static constexpr std::size_t largestFile = std::size_t{64} << 20;

  std::optional<LevelDefinition> level;
  std::vector<LevelDefinition> undoList;  // oldest first
  std::vector<LevelDefinition> redoList;  // the most recently undone last
  RIVETTA_FIELDS(level, undoList, redoList)

  static Path DirectoryPath();
  // None for a name that would lead out of the folder.
  static std::optional<Path> FullPath(std::string_view name);
  static bool IsExtensionCorrect(const Path& fullPath) { return fullPath.extension() == ".json"; }
  static std::string NameFromFullPath(const Path& fullPath) { return fullPath.filename(); }
  // The editor files in the folder, in its order: regular files alone, and no link. Throws FileError, also
  // for a folder that is itself a link.
  static std::vector<Path> ListFiles(const Path& folder);
  // Removes what a write cut short by the end of a run left beside the files.
  static void RemoveStaleDrafts();

  // Replaces the file atomically. Throws FileError, also for a file larger than `largestFile`, which would
  // not open again, and for one in a folder that is a link.
  void Save(const Path& path) const;

  // None for a missing or blank file; what it gives has a level. Each list of the history keeps its
  // `historyKept` newest steps, and a level its cells within its size. Throws FileError, also in a folder
  // that is a link, or DataError for anything but a regular file, a file larger than `largestFile`, and one
  // that the editor could not have written. Unfinished work, such as half a tutorial, is accepted.
  static std::optional<SavedLevel> Load(const Path& path, std::size_t historyKept);
};

}  // namespace rivetta::NXMatch3
