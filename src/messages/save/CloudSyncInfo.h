// What the per-file cloud sync knows about each file, stored as "cloudSyncInfo.bytes".
#pragma once

#include "messages/Record.h"
#include "messages/backend/CloudSyncData.h"

namespace rivetta::ProtoModels {

struct CloudSyncInfo {
  struct CloudSyncFileInfo {
    PROTO_RECORD(CloudSyncFileInfo);
    PROTO_FIELD(1, std::optional<std::string>, filename);
    PROTO_FIELD(2, std::optional<CloudSyncData::CloudSyncFile>, previousServerState);
    PROTO_FIELD(3, std::optional<CloudSyncData::CloudSyncFile>, serverState);
    PROTO_FIELD(4, std::optional<std::string>, localGuid);
    PROTO_FIELD(5, bool, isInConflict);
  };

  PROTO_RECORD(CloudSyncInfo);
  PROTO_FIELD(1, std::vector<CloudSyncFileInfo>, files);
};

}  // namespace rivetta::ProtoModels
