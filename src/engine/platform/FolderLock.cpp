#include "engine/platform/FolderLock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>
#include <system_error>

namespace rivetta {
namespace {

// As a player can find it from any shell: "." or a path from wherever the game was started says little.
std::filesystem::path InFull(const std::filesystem::path& folder) {
  std::error_code unknown;
  auto full = std::filesystem::absolute(folder, unknown).lexically_normal();
  if (unknown) return folder;
  return full.has_filename() ? full : full.parent_path();
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) {
  const std::filesystem::path path = folder / fileName;
  const auto fail = [&folder](int error) {
    throw FileError(
        fmt::format("cannot lock {}: {}", folder.string(), std::generic_category().message(error)));
  };
  const auto refuse = [&path](const std::string& what) {
    throw FileError(
        fmt::format("cannot lock the data folder: {} is {}, not a file", InFull(path).string(), what));
  };
  // Only a regular file of the folder's own is locked. Whatever else has the name is never opened, so a pipe
  // cannot hold the start and a link cannot have a file made, or locked, elsewhere; and should one take its
  // place meanwhile, it is opened without following it and without waiting, and then let go, named for what
  // was opened: it may have gone again by the time the line is made.
  if (const auto what = FileSystem{}.WhatElseIsAt(path)) refuse(*what);
  // Read only, since the lock writes nothing: a lock file left read-only, as a restored copy of the folder
  // may be, must not keep the game out. Close-on-exec: a browser that the game opens must not go on holding
  // the folder once the game has ended.
  descriptor = open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
  if (descriptor < 0) {
    const int error = errno;
    if (const auto what = FileSystem{}.WhatElseIsAt(path)) refuse(*what);
    // Not following it, the open tells of a link that was there, whether or not it still is.
    if (error == ELOOP) refuse("a link");
    fail(error);
  }
  struct stat opened {};
  if (fstat(descriptor, &opened) != 0 || !S_ISREG(opened.st_mode)) {
    close(descriptor);
    refuse(KindOfFile(opened.st_mode));
  }
  if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) return;
  const int error = errno;
  close(descriptor);
  if (error == EWOULDBLOCK) {
    throw FolderInUseError(
        fmt::format("the game is already running with the data folder {}", InFull(folder).string()));
  }
  fail(error);
}

FolderLock::~FolderLock() { close(descriptor); }

}  // namespace rivetta
