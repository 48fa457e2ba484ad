#include "services/storage/NXFileIOPrefs.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/TextEncoding.h"

namespace rivetta {
namespace {

Preferences& preferences() { return Platform::current().preferences(); }
DataFolder& folder() { return Platform::current().dataFolder(); }

}  // namespace

void NXFileIOPrefs::WriteText(std::string_view path, std::string_view text) {
  preferences().SetString(path, text);
  folder().Replace(path, text);
}

void NXFileIOPrefs::Write(std::string_view path, std::string_view bytes) {
  preferences().SetString(path, ToBase64(bytes));
  folder().Replace(path, bytes);
}

std::optional<std::string> NXFileIOPrefs::ReadText(std::string_view path) {
  if (!preferences().HasKey(path)) return folder().Read(path);
  try {
    return preferences().GetString(path);
  } catch (const FileError& error) {
    return FallBackToFile(path, error);
  }
}

std::optional<std::string> NXFileIOPrefs::Read(std::string_view path) {
  if (!preferences().HasKey(path)) return folder().Read(path);
  try {
    if (auto bytes = FromBase64(preferences().GetString(path))) return bytes;
    throw FileError("the preference is not Base64");
  } catch (const FileError& error) {
    return FallBackToFile(path, error);
  }
}

bool NXFileIOPrefs::FileExists(std::string_view path) {
  return preferences().HasKey(path) || folder().Exists(path);
}

std::optional<std::string> NXFileIOPrefs::FallBackToFile(std::string_view path,
                                                         const std::exception& problem) {
  log::Info("PROBLEM WITH LOADING {} {}", path, problem.what());
  if (!folder().Exists(path)) return std::nullopt;
  return folder().Read(path);
}

std::filesystem::path NXFileIOPrefs::FullPath(std::string_view filename) const {
  return folder().PathOf(filename);
}

const std::filesystem::path& NXFileIOPrefs::GetInternalPath() const { return folder().path(); }

}  // namespace rivetta
