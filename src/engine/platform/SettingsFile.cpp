#include "engine/platform/SettingsFile.h"

#include "engine/data/Records.h"
#include "engine/platform/FileSystem.h"

namespace rivetta {

SettingsFile::SettingsFile(const std::filesystem::path& path) : fileName(path.string()) {
  if (path.empty()) return;
  sections = ParseJsonFile(FileSystem{}.Read(path), fileName);
  ReadContext(fileName).ExpectObject(sections);
}

}  // namespace rivetta
