#include "services/storage/NXFileIOPrefs.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/FolderLock.h"
#include "engine/platform/Platform.h"
#include "engine/platform/TextEncoding.h"
#include "engine/platform/TimeText.h"

namespace rivetta {
namespace {

Preferences& preferences() { return Platform::current().preferences(); }
DataFolder& folder() { return Platform::current().dataFolder(); }

DamagedFileError Oversized(const std::filesystem::path& copy) {
  return DamagedFileError(fmt::format("{} holds more than {} MiB, more than any file that the game saves",
                                      copy.string(), NXFileIO::largestFile >> 20));
}

// Whatever stands at a copy's place but a regular file is damage, which is neither followed nor opened.
void RefuseWhatIsNoFile(const std::optional<std::string>& what, const std::filesystem::path& copy) {
  if (what) throw DamagedFileError(fmt::format("{} is {}, not a file", copy.string(), *what));
}

// The text of a preference, which for bytes is their Base64.
std::string PreferenceValue(std::string_view path) {
  RefuseWhatIsNoFile(preferences().WhatElseIsAt(path), preferences().PathOf(path));
  std::optional<std::string> value = preferences().GetString(path, Base64Length(NXFileIO::largestFile));
  if (!value) throw Oversized(preferences().PathOf(path));
  return std::move(*value);
}

std::string FileContent(std::string_view path) {
  RefuseWhatIsNoFile(folder().WhatElseIsAt(path), folder().PathOf(path));
  std::optional<std::string> content = folder().ReadAtMost(path, NXFileIO::largestFile);
  if (!content) throw Oversized(folder().PathOf(path));
  return std::move(*content);
}

// What the name of a copy kept aside as damage ends in.
std::string DamagedLabel() { return TimeText(DateTime::Now(), "damaged-%Y-%m-%d-%H%M%S"); }

// The lock, the preferences' folder and the drafts are the engine's, and no file of the store.
bool IsTheEnginesOwn(std::string_view path) {
  return path == FolderLock::fileName || path == Platform::preferencesFolderName ||
         path.ends_with(FileSystem::draftExtension);
}

}  // namespace

void NXFileIOPrefs::WriteText(std::string_view path, std::string_view text) { WriteCopies(path, text, text); }

void NXFileIOPrefs::Write(std::string_view path, std::string_view bytes) {
  WriteCopies(path, ToBase64(bytes), bytes);
}

std::optional<std::string> NXFileIOPrefs::ReadText(std::string_view path) {
  RefuseTheEnginesOwn(path);
  if (!preferences().IsTaken(path)) return FileContent(path);
  try {
    return PreferenceValue(path);
  } catch (const FileError& error) {
    return FallBackFrom(path, error);
  }
}

std::optional<std::string> NXFileIOPrefs::Read(std::string_view path) {
  RefuseTheEnginesOwn(path);
  if (!preferences().IsTaken(path)) return FileContent(path);
  try {
    return PreferenceCopy(path);
  } catch (const FileError& error) {
    return FallBackFrom(path, error);
  }
}

bool NXFileIOPrefs::FileExists(std::string_view path) {
  return !IsTheEnginesOwn(path) && (preferences().IsTaken(path) || folder().IsTaken(path));
}

void NXFileIOPrefs::Delete(std::string_view path) {
  RefuseTheEnginesOwn(path);
  if (preferences().IsTaken(path)) preferences().DeleteKey(path);
  if (folder().IsTaken(path)) folder().Remove(path);
}

std::optional<std::string> NXFileIOPrefs::FallBackToFile(std::string_view path,
                                                         const std::exception& problem) {
  log::Info("PROBLEM WITH LOADING {} {}", path, problem.what());
  return FileCopy(path);
}

std::optional<std::string> NXFileIOPrefs::PreferenceCopy(std::string_view path) const {
  RefuseTheEnginesOwn(path);
  if (!preferences().IsTaken(path)) return std::nullopt;
  std::optional<std::string> bytes = FromBase64(PreferenceValue(path));
  if (!bytes) throw DamagedFileError(fmt::format("{} is not Base64", preferences().PathOf(path).string()));
  // Text as long as that of the largest file may hold a byte more.
  if (bytes->size() > largestFile) throw Oversized(preferences().PathOf(path));
  return bytes;
}

std::optional<std::string> NXFileIOPrefs::FileCopy(std::string_view path) const {
  RefuseTheEnginesOwn(path);
  if (!folder().IsTaken(path)) return std::nullopt;
  return FileContent(path);
}

void NXFileIOPrefs::Hold(std::string_view path, std::string_view reason) {
  if (!heldFiles.emplace(path).second) return;
  log::Warning("{} cannot be read ({}): the game goes on without it and writes nothing over it", path,
               reason);
}

void NXFileIOPrefs::Release(std::string_view path) {
  if (const auto held = heldFiles.find(path); held != heldFiles.end()) heldFiles.erase(held);
}

void NXFileIOPrefs::PutDamagedAside(std::string_view path, std::string_view problem) {
  // Kept aside or held, the owner goes on without what the file held.
  startedAfreshFiles.emplace_back(path);
  const std::string label = DamagedLabel();
  std::vector<std::string> kept;
  try {
    if (preferences().IsTaken(path)) kept.push_back(preferences().MoveAside(path, label).string());
    if (folder().IsTaken(path)) kept.push_back(folder().MoveAside(path, label).string());
  } catch (const FileError& error) {
    heldFiles.emplace(path);
    const std::string notKept =
        kept.empty() ? fmt::format("its bytes cannot be kept aside ({})", error.what())
                     : fmt::format("one copy is kept in {}, but the other cannot be kept aside ({})",
                                   kept.front(), error.what());
    log::Warning("PROBLEM WITH LOADING {} {}: {}, so the game goes on without it and writes nothing over it",
                 path, log::Whole{problem}, log::Whole{notKept});
    return onStartedAfresh.Emit(path);
  }
  // Nothing is left there that a write could lose.
  Release(path);
  log::Warning("PROBLEM WITH LOADING {} {}: its bytes are kept in {}, and the game goes on without it", path,
               log::Whole{problem}, log::Whole{fmt::format("{}", fmt::join(kept, " and "))});
  onStartedAfresh.Emit(path);
}

void NXFileIOPrefs::FoundMissing(std::string_view path) {
  if (std::ranges::find(missingFiles, path) == missingFiles.end()) missingFiles.emplace_back(path);
  onFoundMissing.Emit(path);
}

std::vector<std::string> NXFileIOPrefs::KeepAsideWhatIsNoFile(std::string_view path, bool isSaid) {
  const std::string label = DamagedLabel();
  std::vector<std::string> kept;
  const auto keepAside = [&](const std::optional<std::string>& what, const std::filesystem::path& copy,
                             const std::function<std::filesystem::path()>& move) {
    if (!what) return;
    try {
      kept.push_back(move().string());
      if (isSaid) {
        log::Warning("{} is {}, where a copy of {} belongs: it is kept in {}, and the file is written there",
                     copy.string(), *what, path, kept.back());
      }
    } catch (const FileError& error) {
      // The write that follows fails, and says so.
      log::Warning("{} is {}, where a copy of {} belongs, and cannot be kept aside: {}", copy.string(), *what,
                   path, error.what());
    }
  };
  keepAside(preferences().WhatElseIsAt(path), preferences().PathOf(path),
            [&] { return preferences().MoveAside(path, label); });
  keepAside(folder().WhatElseIsAt(path), folder().PathOf(path),
            [&] { return folder().MoveAside(path, label); });
  return kept;
}

void NXFileIOPrefs::RefuseTheEnginesOwn(std::string_view path) {
  if (IsTheEnginesOwn(path))
    throw FileError(fmt::format("{} is the game's own, and no file of its saves", path));
}

std::filesystem::path NXFileIOPrefs::FullPath(std::string_view filename) const {
  return folder().PathOf(filename);
}

const std::filesystem::path& NXFileIOPrefs::GetInternalPath() const { return folder().path(); }

void NXFileIOPrefs::WriteCopies(std::string_view path, std::string_view preference, std::string_view file) {
  RefuseTheEnginesOwn(path);
  const std::filesystem::path fileCopy = folder().PathOf(path);
  if (heldFiles.contains(path)) {
    throw FileError(
        fmt::format("{} is not written, since what it holds could not be read", fileCopy.string()));
  }
  KeepAsideWhatIsNoFile(path);
  const bool isPreferenceWritten =
      TryCopy(preferences().PathOf(path), [&] { preferences().SetString(path, preference); });
  const bool isFileWritten = TryCopy(fileCopy, [&] { folder().Replace(path, file); });
  if (isPreferenceWritten) return;
  if (isFileWritten) {
    // A reader would take the old preference over the new file.
    try {
      if (preferences().HasKey(path)) preferences().DeleteKey(path);
      return;
    } catch (const FileError&) {
      // It was logged as a copy that could not be written.
    }
  }
  throw FileError(fmt::format("{} is not saved", fileCopy.string()));
}

bool NXFileIOPrefs::TryCopy(const std::filesystem::path& copy, const std::function<void()>& write) {
  try {
    write();
    failingCopies.erase(copy);
    return true;
  } catch (const FileError& error) {
    if (failingCopies.insert(copy).second) log::Warning("{} is not saved: {}", copy.string(), error.what());
    return false;
  }
}

// A preference that cannot be read may hold the only copy, so without a file that is no answer either.
std::optional<std::string> NXFileIOPrefs::FallBackFrom(std::string_view path, const FileError& problem) {
  std::optional<std::string> file = FallBackToFile(path, problem);
  if (!file && !dynamic_cast<const DamagedFileError*>(&problem)) throw FileError(problem.what());
  return file;
}

}  // namespace rivetta
