#include "services/storage/ProtoIO.h"

#include <iterator>
#include <stdexcept>

#include "engine/platform/FileSystem.h"
#include "services/storage/NXFileIOPrefs.h"
#include "services/sync/NXFileIOCloudSync.h"

namespace rivetta::ProtoIO {
namespace {

void DecodeEitherCopy(std::string_view filename, NXFileIO& fileIO,
                      const std::function<void(std::string_view)>& decode) {
  try {
    if (const auto stream = fileIO.FileReadStream(filename))
      decode(std::string(std::istreambuf_iterator(*stream), {}));
  } catch (const ProtoError& error) {
    if (const auto bytes = NXFileIOPrefs::instance().FallBackToFile(filename, error)) decode(*bytes);
  }
}

}  // namespace

NXFileIO& CloudSyncedFileIO() {
  NXFileIOCloudSync* engine = NXFileIOCloudSync::instance();
  return engine ? engine->GetDefaultFileIO() : NXFileIO::instance();
}

void detail::LoadFile(std::string_view filename, NXFileIO& fileIO,
                      const std::function<void(std::string_view)>& decode) {
  if (!NXFileIO::instance().FileExists(filename)) return;
  try {
    DecodeEitherCopy(filename, fileIO, decode);
  } catch (const std::runtime_error&) {
    // Nothing was decoded, which is the caller's answer.
  }
}

bool detail::SaveFile(std::string_view filename, NXFileIO& fileIO, const std::optional<std::string>& bytes) {
  if (!bytes) return false;
  try {
    fileIO.Write(filename, *bytes);
    return true;
  } catch (const FileError&) {
    return false;
  }
}

}  // namespace rivetta::ProtoIO
