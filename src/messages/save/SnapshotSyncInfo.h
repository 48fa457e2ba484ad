// The versions and identifiers that the snapshot cloud sync tracks, stored as "snapshotSync.bytes". The
// sync starts the versions at -1; one that is missing from the file reads as 0.
#pragma once

#include "messages/Record.h"

namespace rivetta::ProtoModels {

struct SnapshotSyncInfo {
  PROTO_RECORD(SnapshotSyncInfo);
  PROTO_FIELD(1, int32_t, localSnapVersion);
  PROTO_FIELD(2, std::optional<std::string>, localGuid);  // renewed by every local change
  PROTO_FIELD(3, int32_t, serverSnapSentVersion);
  PROTO_FIELD(4, std::optional<std::string>, serverSentGuid);
  PROTO_FIELD(5, int32_t, serverSnapAcceptedVersion);
  PROTO_FIELD(6, std::optional<std::string>, serverAcceptedGuid);
};

}  // namespace rivetta::ProtoModels
