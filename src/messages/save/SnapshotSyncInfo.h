// The versions and identifiers that the snapshot cloud sync tracks, stored as "snapshotSync.bytes". The
// sync starts the versions at -1; one that is missing from the file reads as 0, and a list that is missing,
// as in a file of an earlier version, reads as empty.
#pragma once

#include "messages/Record.h"

namespace rivetta::ProtoModels {

struct SnapshotSyncInfo {
  PROTO_RECORD(SnapshotSyncInfo);
  PROTO_FIELD(1, int32_t, localSnapVersion);
  PROTO_FIELD(2, std::optional<std::string>, localGuid);  // renewed by every local change
  PROTO_FIELD(3, int32_t, serverSnapSentVersion);
  PROTO_FIELD(4, std::optional<std::string>, serverSentGuid);
  PROTO_FIELD(5, int32_t, serverSnapAcceptedVersion);              // -1 again once forgotten over damage
  PROTO_FIELD(6, std::optional<std::string>, serverAcceptedGuid);  // kept when the number is forgotten
  // Synced files that started afresh from damage, or went missing, since the cloud save last settled.
  PROTO_FIELD(7, std::vector<std::string>, startedAfresh);
  // Synced files that this device held when it last agreed with the server; all of them where that cannot be
  // told, as after the file was lost or when it was written by an earlier version.
  PROTO_FIELD(8, std::vector<std::string>, heldFiles);
};

}  // namespace rivetta::ProtoModels
