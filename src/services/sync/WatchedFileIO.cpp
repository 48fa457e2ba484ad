#include "services/sync/WatchedFileIO.h"

#include "engine/platform/FileSystem.h"
#include "engine/platform/TextEncoding.h"

namespace rivetta {

void WatchedFileIO::WriteText(std::string_view path, std::string_view text) {
  instance().WriteText(path, text);
  onWritten(path);
}

void WatchedFileIO::Write(std::string_view path, std::string_view bytes) {
  instance().Write(path, bytes);
  onWritten(path);
}

std::optional<std::string> WatchedFileIO::ReadText(std::string_view path) {
  return instance().ReadText(path);
}

std::optional<std::string> WatchedFileIO::Read(std::string_view path) {
  return FileExists(path) ? instance().Read(path) : std::nullopt;
}

bool WatchedFileIO::FileExists(std::string_view path) { return instance().FileExists(path); }

void WatchedFileIO::Delete(std::string_view path) {
  instance().Delete(path);
  onWritten(path);
}

std::optional<std::string> WatchedFileIO::ReadAsBase64(std::string_view path) {
  try {
    return ToBase64(Read(path).value_or(""));
  } catch (const FileError&) {
    return std::nullopt;
  }
}

}  // namespace rivetta
