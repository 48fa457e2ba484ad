// The versions and identifiers that the snapshot cloud sync tracks, stored as "snapshotSync.bytes": which
// snapshot the device's files come from and what each file held in it, the snapshot last agreed with each
// account and the one held when the device left it, and the writer that stands for this device's changes.
// The sync starts the versions at -1; one that is missing from the file reads as 0, and a list that is
// missing, as in a file of an earlier version, reads as empty.
#pragma once

#include "messages/Record.h"
#include "messages/backend/CloudSyncData.h"

namespace rivetta::ProtoModels {

struct SnapshotSyncInfo {
  PROTO_RECORD(SnapshotSyncInfo);
  PROTO_FIELD(1, int32_t, localSnapVersion);
  PROTO_FIELD(2, std::optional<std::string>, localGuid);  // renewed whenever the synced files change
  // Read only from a file of an earlier version, which kept the latest upload of unknown fate here.
  PROTO_FIELD(3, int32_t, serverSnapSentVersion);
  PROTO_FIELD(4, std::optional<std::string>, serverSentGuid);
  PROTO_FIELD(5, int32_t, serverSnapAcceptedVersion);  // -1 where an earlier version forgot it over damage
  PROTO_FIELD(6, std::optional<std::string>, serverAcceptedGuid);
  // Synced files that started afresh from damage, or went missing, since the cloud save last settled.
  PROTO_FIELD(7, std::vector<std::string>, startedAfresh);
  // Synced files that this device held when it last agreed with the server; all of them where that cannot be
  // told, as after the file was lost or when it was written by an earlier version.
  PROTO_FIELD(8, std::vector<std::string>, heldFiles);
  // Every synced file as the snapshot that the device's files come from held it: its name, and at the same
  // place among the digests the SHA-256 of its bytes, those of an empty file where the snapshot held none. An
  // empty digest is not known, which counts as a change: an earlier version kept none.
  PROTO_FIELD(9, std::vector<std::string>, agreedFiles);
  PROTO_FIELD(10, std::vector<std::string>, agreedDigests);
  // Read only from a file of an earlier version: the uploads of unknown fate before the latest, each with its
  // identifier and the digest of its files at the same place.
  PROTO_FIELD(11, std::vector<int32_t>, earlierSentVersions);
  PROTO_FIELD(12, std::vector<std::string>, earlierSentGuids);
  PROTO_FIELD(13, std::optional<std::string>, serverSentContent);
  PROTO_FIELD(14, std::vector<std::string>, earlierSentContents);
  // The snapshot that the device's files come from: its identifier, and what it comes from, as a snapshot
  // carries it. Absent in a file of an earlier version.
  PROTO_FIELD(15, std::optional<std::string>, heldGuid);
  PROTO_FIELD(16, std::vector<std::string>, heldWriters);
  PROTO_FIELD(17, std::vector<int64_t>, heldChanges);
  // The writer of this device's changes, and how many it has made. It is a new one whenever the device's
  // files stop holding its latest change, so that a later change never claims to hold the changes lost.
  // Each account has its own (28 and 29).
  PROTO_FIELD(18, std::optional<std::string>, writer);
  PROTO_FIELD(19, int64_t, writerChanges);
  // The account that the accepted snapshot (5 and 6) belongs to, and the snapshot last accepted by each
  // other account, at the same place. An earlier version kept one for every account.
  PROTO_FIELD(20, std::optional<std::string>, account);
  PROTO_FIELD(21, std::vector<std::string>, otherAccounts);
  PROTO_FIELD(22, std::vector<int32_t>, otherAcceptedVersions);
  PROTO_FIELD(23, std::vector<std::string>, otherAcceptedGuids);
  // Accounts that the device left for another, and at the same place the snapshot that its files came from
  // then, as the bookkeeping knew it: its identifier, what it comes from, and each synced file by its name
  // and, as its identifier, the digest of what the snapshot held of it (as in 9 and 10), without its data;
  // its revision is 1 where the account's copy owes that part: it started afresh there, or after a login
  // before the next account answered, or another account is owed it while it holds what this one's cloud
  // does.
  PROTO_FIELD(24, std::vector<std::string>, leftAccounts);
  PROTO_FIELD(25, std::vector<CloudSyncData>, leftCopies);
  // Every synced file as the account's cloud held it in its last answer, by name and at the same place the
  // digest (as in 9 and 10); empty until the account in play has answered, and in a file of an earlier
  // version.
  PROTO_FIELD(26, std::vector<std::string>, acceptedFiles);
  PROTO_FIELD(27, std::vector<std::string>, acceptedDigests);
  // The writer that this device wrote as on each account of `otherAccounts`, and at the same place how many
  // changes it made: back on that account, it writes as that one again. Empty in a file of an earlier
  // version, and for an account left by one.
  PROTO_FIELD(28, std::vector<std::string>, otherWriters);
  PROTO_FIELD(29, std::vector<int64_t>, otherWriterChanges);
};

}  // namespace rivetta::ProtoModels
