/*
 * Maps a bundle's name and version to one file in a single folder, and does each lookup, write and
 * removal straight on the disk, with no state kept in memory. The digest of the name leads each
 * file name, so the versions of one bundle share a prefix and can be found by listing the folder.
 * A `FileError` goes no further than these functions.
 */
#include "services/bundles/files/BundleCache.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "services/bundles/files/BundleDownload.h"

namespace rivetta::BundleCache {
namespace {

FileSystem& Disk() { return Platform::current().fileSystem(); }
// Which is a folder of its own, never a link to one elsewhere.
std::filesystem::path Folder() { return Platform::current().dataFolder().MakeFolder("bundle-cache"); }

// The digest has a fixed length, 32 digits, and the dash ends it, so the prefix of one digest
// cannot begin that of another.
std::string Prefix(std::string_view name) { return Hash128::OfContent(name).ToString() + '-'; }
std::string FileName(std::string_view name, const Hash128& version) {
  return Prefix(name) + version.ToString();
}

// Stops at the first file that fails, so those listed after it stay. An empty prefix matches every
// name, and an empty `except` spares none.
bool RemoveFiles(std::string_view prefix, std::string_view except = {}) {
  try {
    for (const auto& file : Disk().List(Folder())) {
      const std::string name = file.filename();
      if (name.starts_with(prefix) && name != except) Disk().Remove(file);
    }
    return true;
  } catch (const FileError&) {
    return false;
  }
}

}  // namespace

bool IsVersionCached(std::string_view name, const Hash128& version) {
  try {
    return Disk().Exists(Folder() / FileName(name, version));
  } catch (const FileError& error) {
    log::Warning("{}", error.what());
    return false;
  }
}

std::optional<std::string> Read(std::string_view name, const Hash128& version) {
  try {
    // No bundle is downloaded larger, so a larger file is none that was cached, and is not read.
    if (IsVersionCached(name, version))
      return Disk().ReadAtMost(Folder() / FileName(name, version), BundleDownload::largestBundle);
  } catch (const FileError& error) {
    log::Warning("{}", error.what());
  }
  return std::nullopt;
}

void Store(std::string_view name, const Hash128& version, std::string_view bytes) {
  try {
    Disk().CreateFolders(Folder());
    Disk().Replace(Folder() / FileName(name, version), bytes);
  } catch (const FileError& error) {
    log::Warning("{}", error.what());
  }
}

bool ClearCachedVersion(std::string_view name, const Hash128& version) {
  return RemoveFiles(FileName(name, version));
}

// The prefix matches the kept version too, so its full file name is passed as the exception.
bool ClearOtherCachedVersions(std::string_view name, const Hash128& version) {
  return RemoveFiles(Prefix(name), FileName(name, version));
}

bool ClearCache() { return RemoveFiles(""); }

}  // namespace rivetta::BundleCache
