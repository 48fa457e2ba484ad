#include "engine/platform/FolderLock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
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
  const auto fail = [&folder](int error) {
    throw FileError(
        fmt::format("cannot lock {}: {}", folder.string(), std::generic_category().message(error)));
  };
  // Read only, since the lock writes nothing: a lock file left read-only, as a restored copy of the folder
  // may be, must not keep the game out. Close-on-exec: a browser that the game opens must not go on holding
  // the folder once the game has ended.
  descriptor = open((folder / fileName).c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
  if (descriptor < 0) fail(errno);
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
