// Holds a data folder for one run of the game at a time. While one lasts, no other process, and no other lock
// in this one, holds the same folder. It is an advisory lock on a file in the folder, which the system lets
// go of when the process ends in any way, so a run that crashed leaves nothing to clean up.
#pragma once

#include <filesystem>

#include "engine/platform/FileSystem.h"

namespace rivetta {

// Names the folder in full and says that another run of the game holds it.
struct FolderInUseError : FileError {
  using FileError::FileError;
};

class FolderLock {
 public:
  // The folder must exist. Throws `FolderInUseError` when it is held already, and `FileError` when it cannot
  // be locked. Creates the lock's file when it is missing, and writes nothing to it. Anything else under its
  // name, a link, a pipe, a folder or a device, is neither followed nor waited on: the `FileError` names it
  // and says what it is.
  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();

  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  static constexpr const char* fileName = ".lock";

 private:
  int descriptor;
};

}  // namespace rivetta
