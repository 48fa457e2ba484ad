/*
 * Passes its calls on to the default store and, after a write or a deletion, tells `onWritten` the
 * path and the content. The store goes first, so the callback comes after the change, and not at
 * all if the store throws.
 */
#include "services/sync/WatchedFileIO.h"

namespace rivetta {

void WatchedFileIO::WriteText(std::string_view path, std::string_view text) {
  instance().WriteText(path, text);
  onWritten(path, text);
}

void WatchedFileIO::Write(std::string_view path, std::string_view bytes) {
  instance().Write(path, bytes);
  onWritten(path, bytes);
}

std::optional<std::string> WatchedFileIO::ReadText(std::string_view path) {
  return instance().ReadText(path);
}

std::optional<std::string> WatchedFileIO::Read(std::string_view path) {
  // A missing file answers none without the store's `Read` being called.
  return FileExists(path) ? instance().Read(path) : std::nullopt;
}

bool WatchedFileIO::FileExists(std::string_view path) { return instance().FileExists(path); }

void WatchedFileIO::Delete(std::string_view path) {
  instance().Delete(path);
  onWritten(path, "");
}

}  // namespace rivetta
