#include "services/storage/ProtoIO.h"

#include <iterator>
#include <set>
#include <stdexcept>

#include "app/singletons/PerRun.h"
#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "services/storage/NXFileIOPrefs.h"
#include "services/sync/NXFileIOCloudSync.h"

namespace rivetta::ProtoIO {
namespace {

using Decode = std::function<void(std::string_view)>;

// The files whose record could not be encoded at their last save.
PerRun<std::set<std::string, std::less<>>> unencodedFiles;

// Through a store other than the default one, which has no copies of its own to fall back on.
void DecodeEitherCopy(std::string_view filename, NXFileIO& fileIO, const Decode& decode) {
  try {
    if (const auto stream = fileIO.FileReadStream(filename))
      decode(std::string(std::istreambuf_iterator(*stream), {}));
  } catch (const ProtoError& error) {
    if (const auto bytes = NXFileIOPrefs::instance().FallBackToFile(filename, error)) decode(*bytes);
  }
}

enum class Found { record, nothing, damage, unreadable };

// What one copy gave. `problem` is set for damage and for a copy that could not be read.
Found DecodeCopy(const std::function<std::optional<std::string>()>& read, const Decode& decode,
                 std::string& problem) {
  try {
    const std::optional<std::string> bytes = read();
    if (!bytes) return Found::nothing;
    decode(*bytes);
    return Found::record;
  } catch (const ProtoError& error) {
    problem = error.what();
    return Found::damage;
  } catch (const DamagedFileError& error) {
    problem = error.what();
    return Found::damage;
  } catch (const FileError& error) {
    problem = error.what();
    return Found::unreadable;
  }
}

// The preference copy, or else the file copy. Copies that are damaged make a file as good as missing, but one
// that could not be read may hold the player's progress, so the store holds it.
void DecodeEitherDefaultCopy(std::string_view filename, const Decode& decode) {
  NXFileIOPrefs& store = NXFileIOPrefs::instance();
  std::string preferenceProblem, fileProblem;
  const Found preference =
      DecodeCopy([&] { return store.PreferenceCopy(filename); }, decode, preferenceProblem);
  Found file = Found::nothing;
  if (preference != Found::record) {
    file = DecodeCopy(
        [&] {
          if (preference == Found::nothing) return store.FileCopy(filename);
          return store.FallBackToFile(filename, std::runtime_error(preferenceProblem));
        },
        decode, fileProblem);
  }
  if (preference == Found::record || file == Found::record) {
    store.Release(filename);
  } else if (preference == Found::unreadable || file == Found::unreadable) {
    store.Hold(filename, preference == Found::unreadable ? preferenceProblem : fileProblem);
  }
}

}  // namespace

NXFileIO& CloudSyncedFileIO() {
  NXFileIOCloudSync* engine = NXFileIOCloudSync::instance();
  return engine ? engine->GetDefaultFileIO() : NXFileIO::instance();
}

void detail::LoadFile(std::string_view filename, NXFileIO& fileIO, const Decode& decode) {
  if (!NXFileIO::instance().FileExists(filename)) return;
  if (&fileIO == &NXFileIO::instance()) return DecodeEitherDefaultCopy(filename, decode);
  try {
    DecodeEitherCopy(filename, fileIO, decode);
  } catch (const std::runtime_error&) {
    // Nothing was decoded, which is the caller's answer.
  }
}

bool detail::SaveFile(std::string_view filename, NXFileIO& fileIO,
                      const std::function<std::string()>& encode) {
  std::string bytes;
  try {
    bytes = encode();
  } catch (const ProtoError& error) {
    if (unencodedFiles->emplace(filename).second) log::Warning("{} is not saved: {}", filename, error.what());
    return false;
  }
  if (const auto unencoded = unencodedFiles->find(filename); unencoded != unencodedFiles->end())
    unencodedFiles->erase(unencoded);
  try {
    fileIO.Write(filename, bytes);
    return true;
  } catch (const FileError&) {
    // The store has said which copy failed and why.
    return false;
  }
}

}  // namespace rivetta::ProtoIO
