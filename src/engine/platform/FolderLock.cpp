#include "engine/platform/FolderLock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace rivetta {

FolderLock::FolderLock(const std::filesystem::path& folder) {
  const auto fail = [&folder](int error) {
    throw FileError(
        fmt::format("cannot lock {}: {}", folder.string(), std::generic_category().message(error)));
  };
  // Close-on-exec: a browser that the game opens must not go on holding the folder once the game has ended.
  descriptor = open((folder / fileName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (descriptor < 0) fail(errno);
  if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) return;
  const int error = errno;
  close(descriptor);
  if (error == EWOULDBLOCK) {
    throw FolderInUseError(
        fmt::format("the game is already running with the data folder {}", folder.string()));
  }
  fail(error);
}

FolderLock::~FolderLock() { close(descriptor); }

}  // namespace rivetta
