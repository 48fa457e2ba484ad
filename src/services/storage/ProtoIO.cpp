#include "services/storage/ProtoIO.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <filesystem>
#include <iterator>
#include <set>
#include <stdexcept>
#include <vector>

#include "app/singletons/PerRun.h"
#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Platform.h"
#include "services/storage/NXFileIOPrefs.h"
#include "services/sync/NXFileIOCloudSync.h"

namespace rivetta::ProtoIO {
namespace {

using Decode = std::function<void(std::string_view)>;

// The files whose record could not be encoded at their last save.
PerRun<std::set<std::string, std::less<>>> unencodedFiles;
// The files whose record has been loaded or saved whole.
PerRun<std::set<std::string, std::less<>>> filesInUse;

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

// What one copy gave. `problem`, which names the copy, is set for damage and for a copy that could not be
// read.
struct Copy {
  Found found = Found::nothing;
  std::string problem;
};

Copy DecodeCopy(const std::filesystem::path& where, const std::function<std::optional<std::string>()>& read,
                const Decode& decode) {
  try {
    const std::optional<std::string> bytes = read();
    if (!bytes) return {};
    decode(*bytes);
    return {Found::record};
  } catch (const ProtoError& error) {
    return {Found::damage, fmt::format("{} holds no record of its kind ({})", where.string(), error.what())};
  } catch (const DamagedFileError& error) {
    return {Found::damage, error.what()};
  } catch (const FileError& error) {
    return {Found::unreadable, error.what()};
  }
}

// The preference copy, or else the file copy. A copy that could not be read may hold the player's progress,
// so then the store holds the file. Copies that were read and hold no record are put aside before their owner
// starts afresh, and a damaged preference that gives way to the file is reported as such.
void DecodeEitherDefaultCopy(std::string_view filename, const Decode& decode) {
  NXFileIOPrefs& store = NXFileIOPrefs::instance();
  const Copy preference = DecodeCopy(
      Platform::current().preferences().PathOf(filename), [&] { return store.PreferenceCopy(filename); },
      decode);
  if (preference.found == Found::record) return store.Release(filename);
  const std::filesystem::path filePath = store.FullPath(filename);
  const Copy file = DecodeCopy(
      filePath, [&] { return store.FileCopy(filename); }, decode);

  if (preference.found == Found::unreadable) {
    log::Info("PROBLEM WITH LOADING {} {}", filename, preference.problem);
  }
  if (file.found == Found::record) {
    if (preference.found == Found::damage) {
      // What is no file at all would stand in the way of the next write.
      const std::vector<std::string> kept = store.KeepAsideWhatIsNoFile(filename, false);
      log::Warning(
          "PROBLEM WITH LOADING {} {}; the copy in {} is read instead{}", filename,
          log::Whole{preference.problem}, filePath.string(),
          log::Whole{kept.empty() ? "" : fmt::format(", and what stood there is kept in {}", kept[0])});
    }
    return store.Release(filename);
  }
  if (preference.found == Found::unreadable || file.found == Found::unreadable) {
    if (preference.found == Found::damage)
      log::Info("PROBLEM WITH LOADING {} {}", filename, preference.problem);
    return store.Hold(filename, preference.found == Found::unreadable ? preference.problem : file.problem);
  }
  std::vector<std::string_view> problems;
  for (const Copy* copy : {&preference, &file}) {
    if (copy->found == Found::damage) problems.push_back(copy->problem);
  }
  if (!problems.empty()) store.PutDamagedAside(filename, fmt::format("{}", fmt::join(problems, ", and ")));
}

}  // namespace

NXFileIO& CloudSyncedFileIO() {
  NXFileIOCloudSync* engine = NXFileIOCloudSync::instance();
  return engine ? engine->GetDefaultFileIO() : NXFileIO::instance();
}

void detail::LoadFile(std::string_view filename, NXFileIO& fileIO, const Decode& decode) {
  if (!NXFileIO::instance().FileExists(filename)) {
    if (IsBareFileName(filename)) NXFileIOPrefs::instance().FoundMissing(filename);
    return;
  }
  const Decode decodeInUse = [&](std::string_view bytes) {
    decode(bytes);
    filesInUse->emplace(filename);
  };
  if (&fileIO == &NXFileIO::instance()) return DecodeEitherDefaultCopy(filename, decodeInUse);
  try {
    DecodeEitherCopy(filename, fileIO, decodeInUse);
  } catch (const std::runtime_error&) {
    // Nothing was decoded, which is the caller's answer.
  }
}

bool IsInUse(std::string_view filename) { return filesInUse->contains(filename); }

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
    filesInUse->emplace(filename);
    return true;
  } catch (const FileError&) {
    // The store has said which copy failed and why.
    return false;
  }
}

}  // namespace rivetta::ProtoIO
