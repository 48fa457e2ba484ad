// Look-ups in the backend's records.
#pragma once

#include <string_view>

#include "messages/backend/CloudSyncData.h"

namespace rivetta::ProtoModels::ProtoModelExtensions {

// The snapshot's first file with exactly this key; null if there is none, or no snapshot. The pointer
// is into `request`.
const CloudSyncData::CloudSyncFile* GetFile(const CloudSyncData* request, std::string_view key);

}  // namespace rivetta::ProtoModels::ProtoModelExtensions
