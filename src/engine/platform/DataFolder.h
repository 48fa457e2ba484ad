// A folder that holds the player's files, addressed by bare file names. Some names come from a server, so any
// other name is refused: it does not exist, and reading or replacing it throws `FileError`.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/FileSystem.h"
#include "engine/platform/FolderLock.h"

namespace rivetta {

class DataFolder {
 public:
  // Whether the folder is this run's alone while it lasts, or is a part of a folder that is.
  enum class Use { shared, exclusive };

  // Creates the folder, and throws `FileError` when it cannot be written to. For exclusive use it then locks
  // the folder, and throws `FolderInUseError`, having changed nothing, when another run holds it. Then it
  // removes the drafts that a program which died while replacing a file left there. `fileSystem` must
  // outlive it.
  DataFolder(FileSystem& fileSystem, std::filesystem::path path, Use use = Use::shared);

  // The game's folder among the user's XDG data.
  static std::filesystem::path DefaultPath(std::string_view applicationName);

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path PathOf(std::string_view name) const;

  // Whether a regular file of that name is there, through a link or not.
  bool Exists(std::string_view name) const;
  // Whether anything at all stands there, and what, when that is no regular file: as `FileSystem` says.
  bool IsTaken(std::string_view name) const;
  std::optional<std::string> WhatElseIsAt(std::string_view name) const;
  std::string Read(std::string_view name) const;
  // As `FileSystem::ReadAtMost`: none when the file holds more than `most` bytes.
  std::optional<std::string> ReadAtMost(std::string_view name, std::size_t most) const;
  // As `FileSystem::OpenToRead`, through a link at the folder's name as well.
  std::optional<OpenedFile> OpenToRead(std::string_view name) const;
  // Atomic, as `FileSystem::Replace`.
  void Replace(std::string_view name, std::string_view content);
  void Remove(std::string_view name);
  // As `FileSystem::SyncFolder`, after a replace or a removal.
  void Sync() const { fileSystem.SyncFolder(path_); }
  // Renames the file to its name, a dot and `label`, or to that and "-2", "-3" and so on when that name is
  // taken already, by a file, a folder or a link, so that nothing is written over. Gives the new path; throws
  // `FileError` when the file stays where it was.
  std::filesystem::path MoveAside(std::string_view name, std::string_view label) const;
  // What the name of something kept aside as damage ends in: the word and the time.
  static std::string DamagedLabel();

  // Creates the folder of that name inside this one, as `MakeFolder` does.
  DataFolder Subfolder(std::string_view name) const;
  // Creates the folder of that name inside this one, and gives its path. Anything but a folder that stands
  // there, a link even to a folder, a file or a pipe, is neither followed nor opened: it is moved aside as
  // `MoveAside` does, labelled as damage, with one warning. Throws `FileError` when it stays.
  std::filesystem::path MakeFolder(std::string_view name) const;

 private:
  FileSystem& fileSystem;
  std::filesystem::path path_;
  std::unique_ptr<const FolderLock> lock;
};

}  // namespace rivetta
