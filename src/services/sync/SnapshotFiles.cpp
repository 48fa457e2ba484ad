#include "services/sync/SnapshotFiles.h"

#include <ranges>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "match3/model/level/Match3StagesDB.h"
#include "services/storage/NXPlayerSettings.h"
#include "services/storage/ProtoIO.h"

namespace rivetta {
namespace {

bool HoldsItsRecord(std::string_view name, std::string_view bytes) {
  if (name == NXPlayerSettings::fileName)
    return ProtoIO::LoadFromByteStream<ProtoModels::PlayerModel>(bytes).has_value();
  if (name == NXMatch3::Match3StagesDB::progressFilename)
    return ProtoIO::LoadFromByteStream<ProtoModels::Match3Stages>(bytes).has_value();
  return true;
}

}  // namespace

std::optional<SnapshotFiles> SnapshotFiles::Decode(const ProtoModels::CloudSyncData& snapshot) {
  SnapshotFiles decoded;
  for (const auto& file : snapshot.files) {
    std::optional<std::string> bytes = file.data ? FromBase64(*file.data) : std::nullopt;
    if (!bytes || !file.key || !IsBareFileName(*file.key) || !HoldsItsRecord(*file.key, *bytes))
      return std::nullopt;
    decoded.files.push_back({*file.key, std::move(*bytes)});
  }
  return decoded;
}

bool SnapshotFiles::ReplaceLocalFiles() const {
  NXFileIO& store = NXFileIO::instance();
  std::vector<File> replaced;
  try {
    for (const File& file : files) {
      replaced.push_back({file.name, store.FileExists(file.name) ? store.Read(file.name).value_or("") : ""});
      store.Write(file.name, file.bytes);
    }
    return true;
  } catch (const FileError& error) {
    log::Warning("The cloud save could not be stored: {}", error.what());
    for (const File& file : replaced | std::views::reverse) Restore(file);
    return false;
  }
}

void SnapshotFiles::Restore(const File& file) {
  try {
    NXFileIO::instance().Write(file.name, file.bytes);
  } catch (const FileError& error) {
    log::Warning("A file could not be put back: {}", error.what());
  }
}

}  // namespace rivetta
