// A snapshot of the synced save files: the body of "cs/update", and the reply to that and to "cs/get".
#pragma once

#include "messages/Record.h"

namespace rivetta::ProtoModels {

struct CloudSyncData {
  struct CloudSyncFile {
    PROTO_EXTENSIBLE_RECORD(CloudSyncFile);
    PROTO_FIELD(1, std::optional<std::string>, key);  // the file name
    PROTO_REQUIRED_FIELD(2, int32_t, revision);
    PROTO_FIELD(3, std::optional<std::string>, guid);  // identifies this version of the file
    PROTO_FIELD(4, std::optional<std::string>, data);  // the contents, as Base64
  };

  PROTO_EXTENSIBLE_RECORD(CloudSyncData);
  PROTO_FIELD(1, std::vector<CloudSyncFile>, files);
  PROTO_FIELD(2, int32_t, snapshotId);
  PROTO_FIELD(3, std::string, snapshotGUID);
  // What the snapshot comes from: for each writer that changed it, at the same place, how many changes of
  // that writer it holds. A snapshot that holds all of another's changes descends from it. Absent from one
  // uploaded by an earlier version.
  PROTO_FIELD(4, std::vector<std::string>, writers);
  PROTO_FIELD(5, std::vector<int64_t>, changes);
};

}  // namespace rivetta::ProtoModels
