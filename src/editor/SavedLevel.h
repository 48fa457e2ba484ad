// An editor file: a level with its history, as JSON in the folder "NXSavedStages" of the data folder.
// Its `level` can join a level database as it is.
//
// A file in that folder is outside input, as a hand-made or damaged one may be there: no more than
// `largestFile` bytes of it are read, and no more than `largestValueCount` values, none a number longer than
// `longestNumber`, are taken from them.
// Nothing but a regular file is opened, once, and nothing through a link, at its name or at the folder's,
// so that what is checked is what is read; and what is read is checked as the editor's own tools check a
// level. What the editor would not have kept is dropped, with one line each.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "match3/model/level/LevelDefinition.h"
#include "match3/model/level/LevelFile.h"

namespace rivetta::NXMatch3 {

struct SavedLevel {
  using Path = std::filesystem::path;

  // Far above any that the editor writes: the largest board with a whole history takes about 17 MB.
  static constexpr std::size_t largestFile = std::size_t{64} << 20;
  // What reading a file costs is its count of values, more than its length: a level holds about 50 in each
  // cell, and the editor keeps 21 levels at the most, the one edited and 20 steps of history. Twenty-two of
  // the largest board at 60 a cell leave room, and read in well under a second.
  static constexpr std::size_t largestValueCount = std::size_t{22} * maxLevelSide * maxLevelSide * 60;
  // Every number of a level is written in fewer than 25 characters.
  static constexpr std::size_t longestNumber = 64;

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
  // Removes what a write cut short by the end of a run left beside the files, unless the folder is a link.
  static void RemoveStaleDrafts();
  // Where work that no file holds is kept while it is edited, to be offered back after the game has ended.
  // It is no file of the folder's, as it has no ".json".
  static constexpr std::string_view unnamedWorkName = "unnamed work.draft";
  static Path UnnamedWorkPath() { return DirectoryPath() / unnamedWorkName; }
  // Removing what is not there is no failure. Throws FileError, also for a folder that is a link.
  static void RemoveUnnamedWork();

  // Replaces the file atomically. Throws FileError, also for a file larger than `largestFile` or with more
  // than `largestValueCount` values, which would not open again, and for one in a folder that is a link.
  void Save(const Path& path) const;

  // None for a missing or blank file; what it gives has a level. Each list of the history keeps its
  // `historyKept` newest steps, and a level its cells within its size. Throws FileError, also in a folder
  // that is a link, or DataError for anything but a regular file, a file larger than `largestFile`, with
  // more than `largestValueCount` values or a number longer than `longestNumber`, and one that the editor
  // could not have written. Unfinished work, such as half a tutorial, is accepted.
  static std::optional<SavedLevel> Load(const Path& path, std::size_t historyKept);
};

}  // namespace rivetta::NXMatch3
