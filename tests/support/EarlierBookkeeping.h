// The cloud save's record as the previous version kept it: what it agreed and sent, by the server's marks,
// and which files it held, but nothing of what a copy comes from, of accounts or of the files it agreed.
#pragma once

#include "messages/save/SnapshotSyncInfo.h"

namespace rivetta {

inline ProtoModels::SnapshotSyncInfo AsThePreviousVersionKeptIt(const ProtoModels::SnapshotSyncInfo& info) {
  return {.localSnapVersion = info.localSnapVersion,
          .localGuid = info.localGuid,
          .serverSnapSentVersion = -1,
          .serverSnapAcceptedVersion = info.serverSnapAcceptedVersion,
          .serverAcceptedGuid = info.serverAcceptedGuid,
          .startedAfresh = info.startedAfresh,
          .heldFiles = info.heldFiles};
}

}  // namespace rivetta
