// The versions and identifiers that the snapshot cloud sync tracks, stored as "snapshotSync.bytes": the
// snapshot last agreed with the server, what each synced file held then, and the uploads whose fate is not
// known yet. The sync starts the versions at -1; one that is missing from the file reads as 0, and a list
// that is missing, as in a file of an earlier version, reads as empty.
#pragma once

#include "messages/Record.h"

namespace rivetta::ProtoModels {

struct SnapshotSyncInfo {
  PROTO_RECORD(SnapshotSyncInfo);
  PROTO_FIELD(1, int32_t, localSnapVersion);
  PROTO_FIELD(2, std::optional<std::string>, localGuid);  // renewed whenever the synced files change
  // The latest upload, from just before it was sent until the server is seen with another snapshot at its
  // number or above; -1 and absent while there is none.
  PROTO_FIELD(3, int32_t, serverSnapSentVersion);
  PROTO_FIELD(4, std::optional<std::string>, serverSentGuid);
  PROTO_FIELD(5, int32_t, serverSnapAcceptedVersion);  // -1 where an earlier version forgot it over damage
  PROTO_FIELD(6, std::optional<std::string>, serverAcceptedGuid);
  // Synced files that started afresh from damage, or went missing, since the cloud save last settled.
  PROTO_FIELD(7, std::vector<std::string>, startedAfresh);
  // Synced files that this device held when it last agreed with the server; all of them where that cannot be
  // told, as after the file was lost or when it was written by an earlier version.
  PROTO_FIELD(8, std::vector<std::string>, heldFiles);
  // Every synced file as the agreed snapshot held it: its name, and at the same place among the digests the
  // SHA-256 of its bytes, those of an empty file where the snapshot held none. An empty digest is not known,
  // which counts as a change: an earlier version kept none.
  PROTO_FIELD(9, std::vector<std::string>, agreedFiles);
  PROTO_FIELD(10, std::vector<std::string>, agreedDigests);
  // Uploads sent before the latest one whose fate is not known yet, oldest first, each with the identifier
  // at the same place.
  PROTO_FIELD(11, std::vector<int32_t>, earlierSentVersions);
  PROTO_FIELD(12, std::vector<std::string>, earlierSentGuids);
  // Of the latest upload and of each earlier one at the same place, one SHA-256 of the files that it held;
  // an upload without one is known by its version and identifier alone.
  PROTO_FIELD(13, std::optional<std::string>, serverSentContent);
  PROTO_FIELD(14, std::vector<std::string>, earlierSentContents);
};

}  // namespace rivetta::ProtoModels
