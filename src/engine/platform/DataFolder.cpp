/*
 * Turns bare names into paths inside one folder and leaves the work on them to the `FileSystem`.
 * `PathOf` is the gate: it throws for a name that is not bare, so whatever builds a path through
 * it refuses such a name before touching the disk. What stands in the way of a folder is renamed,
 * not deleted.
 */
#include "engine/platform/DataFolder.h"

#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/TimeText.h"

namespace rivetta {

DataFolder::DataFolder(FileSystem& fileSystem, std::filesystem::path path, Use use)
    : fileSystem(fileSystem), path_(std::move(path)) {
  fileSystem.CreateFolders(path_);
  // Adding, renaming or removing entries takes both the right to write to a folder and the right
  // to search it.
  if (access(path_.c_str(), W_OK | X_OK) != 0) {
    throw FileError(fmt::format("cannot write to {}", path_.string()));
  }
  // Before the drafts: those of a run that is still going are not stale.
  if (use == Use::exclusive) lock = std::make_unique<const FolderLock>(path_);
  fileSystem.RemoveStaleDrafts(path_);
}

std::filesystem::path DataFolder::DefaultPath(std::string_view applicationName) {
  // The XDG rules have a relative path ignored.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/') {
    return std::filesystem::path{data} / applicationName;
  }
  const char* home = std::getenv("HOME");
  // Without HOME the path is relative, so it depends on the working directory.
  return std::filesystem::path{home ? home : "."} / ".local/share" / applicationName;
}

std::filesystem::path DataFolder::PathOf(std::string_view name) const {
  if (!IsBareFileName(name)) throw FileError(fmt::format("{:?} is not a bare file name", name));
  return path_ / name;
}

bool DataFolder::Exists(std::string_view name) const {
  // The name is tested first because `PathOf` would throw, and a question about a bad name is to
  // be answered with no. The two questions below do the same.
  return IsBareFileName(name) && fileSystem.Exists(PathOf(name));
}

bool DataFolder::IsTaken(std::string_view name) const {
  return IsBareFileName(name) && fileSystem.IsTaken(PathOf(name));
}

std::optional<std::string> DataFolder::WhatElseIsAt(std::string_view name) const {
  return IsBareFileName(name) ? fileSystem.WhatElseIsAt(PathOf(name)) : std::nullopt;
}

std::string DataFolder::Read(std::string_view name) const { return fileSystem.Read(PathOf(name)); }

std::optional<std::string> DataFolder::ReadAtMost(std::string_view name, std::size_t most) const {
  return fileSystem.ReadAtMost(PathOf(name), most);
}

std::optional<OpenedFile> DataFolder::OpenToRead(std::string_view name) const {
  return fileSystem.OpenToRead(PathOf(name));
}

void DataFolder::Replace(std::string_view name, std::string_view content) {
  fileSystem.Replace(PathOf(name), content);
}

void DataFolder::Remove(std::string_view name) { fileSystem.Remove(PathOf(name)); }

std::filesystem::path DataFolder::MakeFolder(std::string_view name) const {
  const std::filesystem::path folder = PathOf(name);
  if (const std::optional<std::string> what = fileSystem.WhatElseIsAt(folder);
      what && *what != KindOfFile(S_IFDIR)) {
    // It would have every file of the folder written wherever it leads.
    const std::filesystem::path kept = MoveAside(name, DamagedLabel());
    log::Warning(
        "{} is {}, where a folder of the game's belongs: it is kept in {}, and a folder is made there",
        folder.string(), *what, kept.string());
  }
  fileSystem.CreateFolders(folder);
  return folder;
}

std::filesystem::path DataFolder::MoveAside(std::string_view name, std::string_view label) const {
  const std::string aside = fmt::format("{}.{}", name, label);
  // The label is checked as a part of the new name, so one that spoils it throws before anything
  // is renamed.
  std::filesystem::path to = PathOf(aside);
  // Counting starts at 2: `save` with the label `old` tries `save.old`, then `save.old-2`, then
  // `save.old-3`, up to the first free name.
  for (int count = 2; fileSystem.IsTaken(to); ++count) to = PathOf(fmt::format("{}-{}", aside, count));
  fileSystem.Rename(PathOf(name), to);
  return to;
}

// Exact to the second. Should the same name be put aside twice within one, the count in
// `MoveAside` tells the two apart.
std::string DataFolder::DamagedLabel() { return TimeText(DateTime::Now(), "damaged-%Y-%m-%d-%H%M%S"); }

// The result is for shared use, the default, so it holds no lock of its own; the lock of an
// exclusive parent stays with that parent. Its constructor clears stale drafts from the subfolder
// too.
DataFolder DataFolder::Subfolder(std::string_view name) const { return {fileSystem, MakeFolder(name)}; }

}  // namespace rivetta
