/*
 * Searches a cloud snapshot's files in list order.
 */
#include "messages/backend/ProtoModelExtensions.h"

namespace rivetta::ProtoModels::ProtoModelExtensions {

const CloudSyncData::CloudSyncFile* GetFile(const CloudSyncData* request, std::string_view key) {
  if (!request) return nullptr;
  for (const auto& file : request->files) {
    // A file without a key matches nothing, not even an empty `key`.
    if (file.key == key) return &file;
  }
  return nullptr;
}

}  // namespace rivetta::ProtoModels::ProtoModelExtensions
