/*
 * Keeps player accounts and cloud saves for a game client. A request passes the signature check,
 * then for some paths the nonce check, and only then reaches HandleSigned; giving out a nonce
 * needs neither. Records arrive as Base64 and leave as plain serialized bytes. Accounts live in
 * memory and are written back after changes, while a save is read from its own file each time.
 * PlayerIdFor and Update are tied together by refusesNextUpdate: the first sets a player's flag,
 * the second uses it up.
 */
#include "rivetta-devserver/server/Backend.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/data/Records.h"
#include "engine/net/Digest.h"
#include "engine/platform/Guid.h"
#include "engine/platform/TextEncoding.h"
#include "messages/ProtoSerializer.h"
#include "messages/backend/Pid.h"
#include "messages/backend/PlayerPositions.h"
#include "messages/backend/ServerMessages.h"
#include "messages/backend/StatusMessage.h"

namespace rivetta::devserver {
namespace {

using ProtoModels::CloudSyncData;

constexpr const char* accountsFile = "accounts.json";

template <class T>
T RecordIn(const Request& request) {
  const auto bytes = FromBase64(request.body);
  if (!bytes) throw std::invalid_argument("the body is not Base64");
  return ProtoSerializer::Deserialize<T>(*bytes);
}

Answer AnswerWith(const auto& record) { return {.body = ProtoSerializer::Serialize(record)}; }

// Places follow the order in which the players were sent, without sorting: three players get the
// indexes 0, 1 and 2, each with a total of 3. Positions they came with are replaced.
ProtoModels::PlayerPositions Ranked(ProtoModels::PlayerPositions positions) {
  const auto total = static_cast<int>(positions.players.size());
  for (int place = 0; auto& player : positions.players) {
    player.leadPositions = {{.leadName = "all", .leaderboardIndex = place++, .totalInLead = total}};
  }
  return positions;
}

// A stored file gives way only to its direct successor: revision 4 is replaced by 5, while 4 or 6
// is passed over. A file with an unknown key is added whatever its revision, and stored files that
// were not sent stay. The sum is 64-bit so that the highest revision cannot overflow.
void MergeFiles(CloudSyncData& stored, const CloudSyncData& sent) {
  for (const CloudSyncData::CloudSyncFile& file : sent.files) {
    const auto known = std::ranges::find(stored.files, file.key, &CloudSyncData::CloudSyncFile::key);
    if (known == stored.files.end()) {
      stored.files.push_back(file);
    } else if (file.revision == int64_t{known->revision} + 1) {
      *known = file;
    }
  }
}

// Each writer of what a snapshot comes from stands beside the number of its changes that the snapshot holds.
bool HoldsEveryChangeOf(const CloudSyncData& later, const CloudSyncData& earlier) {
  // The two lists are parallel; with equal lengths, a writer's position is a valid index into
  // changes below.
  if (later.writers.size() != later.changes.size()) return false;
  for (std::size_t index = 0; index < earlier.writers.size() && index < earlier.changes.size(); ++index) {
    const auto writer = std::ranges::find(later.writers, earlier.writers[index]);
    // A missing writer counts as 0 changes. If the earlier snapshot has A at 3 and B at 1, a later
    // one with only A at 5 fails on B, and one with A at 3 and B at 2 passes.
    const int64_t held = writer == later.writers.end() ? 0 : later.changes[writer - later.writers.begin()];
    if (held < earlier.changes[index]) return false;
  }
  return true;
}

}  // namespace

Backend::Backend(std::filesystem::path stateFolder, std::string publicKey, std::string privateKey,
                 Nonces nonces)
    : folder(std::move(stateFolder)),
      publicKey(std::move(publicKey)),
      privateKey(std::move(privateKey)),
      nonces(std::move(nonces)) {
  disk.CreateFolders(folder / "saves");
  if (disk.Exists(folder / accountsFile))
    accounts = ParseRecord<Accounts>(disk.Read(folder / accountsFile), accountsFile);
}

Answer Backend::Handle(const Request& request) {
  if (request.path == "/client/nonce") {
    std::optional<std::string> nonce = nonces.Give(request.address);
    if (!nonce) return {503, "Too many nonces are waiting to be used; ask again later"};
    return {.body = std::move(*nonce)};
  }
  if (!IsSigned(request)) return {403, "The signature is wrong"};
  const bool needsNonce = request.path.starts_with("/cs/") || request.path == "/comp/update";
  // The signature is checked first, so a wrongly signed request never gets as far as taking a
  // nonce.
  if (needsNonce && !nonces.Take(request.parameters.Get("nonce"))) return {403, "The nonce is not valid"};
  return HandleSigned(request);
}

bool Backend::IsSigned(const Request& request) const {
  // The signature covers the target up to the last "&sig=", then the body and the private key.
  // Rebuilding the whole target below means that sig must come last, encoded just as PercentEncode
  // does it. Without any "&sig=" the whole target is the signed part, and the comparison fails.
  const std::string signedPart = request.target.substr(0, request.target.rfind("&sig="));
  const std::string signature = ToBase64(Sha256(signedPart + request.body + privateKey));
  return request.parameters.Get("ap") == publicKey &&
         request.target == signedPart + "&sig=" + PercentEncode(signature);
}

Answer Backend::HandleSigned(const Request& request) {
  const TextMap& given = request.parameters;
  const std::string call = request.method + ' ' + request.path;
  if (call == "GET /users/getId")
    return AnswerWith(ProtoModels::Pid{.pid = PlayerIdFor(given.Get("installId"), given.Get("fbIdForApp"))});
  if (call == "GET /cs/get") return AnswerWith(LoadSave(given.Get("pid")));
  if (call == "POST /cs/update") return AnswerWith(Update(request));
  if (call == "GET /comp/update") return AnswerWith(ProtoModels::StatusMessage{.success = true});
  if (call == "POST /comp/getPositions")
    return AnswerWith(Ranked(RecordIn<ProtoModels::PlayerPositions>(request)));
  if (call == "GET /messages/getMessages") return AnswerWith(ProtoModels::ServerMessages{});
  return {404, "There is no such request"};
}

std::string Backend::PlayerIdFor(const std::string& installId, const std::string& socialId) {
  Install& install = accounts.installs[installId];
  if (install.ownId.empty()) install.ownId = NewGuid();

  std::string playerId = install.ownId;
  if (!socialId.empty()) {
    // The first social account on an install takes over the install's own ID, and with it the
    // save; a further one gets a new ID. With own ID A, account X gets A and account Y a new B.
    // The check has to precede emplace, which would itself add such a link.
    const bool isOwnIdTaken = std::ranges::any_of(
        accounts.playerIds, [&](const auto& link) { return link.second == install.ownId; });
    // emplace leaves an existing link alone, so a known social account gets its earlier player
    // back on any install.
    const auto link =
        accounts.playerIds.emplace(ToHex(Sha256(socialId)), isOwnIdTaken ? NewGuid() : playerId);
    playerId = link.first->second;
  }
  // When an install moves to another player who already has a snapshot, that player's next
  // snapshot upload is refused. The client then receives the stored save instead of replacing it.
  // A new player has no snapshot and is not flagged.
  if (std::exchange(install.lastGivenId, playerId) != playerId && LoadSave(playerId).snapshotId >= 0)
    accounts.refusesNextUpdate[playerId] = true;
  StoreAccounts();
  return playerId;
}

// A refusal is the stored save, which the client tells from its own by the identifier.
CloudSyncData Backend::Update(const Request& request) {
  const std::string playerId = request.parameters.Get("pid");
  const auto sent = RecordIn<CloudSyncData>(request);
  CloudSyncData stored = LoadSave(playerId);
  // An upload with a snapshotId replaces the whole save, so files it lacks are dropped. One
  // without it merges file by file and keeps the stored snapshot's number.
  if (request.parameters.contains("snapshotId")) {
    const int number = std::stoi(request.parameters.Get("snapshotId"));
    if (!AcceptsSnapshot(playerId, stored, sent, number)) return stored;
    stored = {.files = sent.files,
              .snapshotId = number,
              .snapshotGUID = request.parameters.Get("snapshotGUID"),
              .writers = sent.writers,
              .changes = sent.changes};
  } else {
    MergeFiles(stored, sent);
  }
  disk.Replace(SaveFileOf(playerId), ProtoSerializer::Serialize(stored));
  return stored;
}

// Where both say what they come from, an upload must hold every change of the stored snapshot: a number
// alone may come round again once the saves have been put back from an older copy.
bool Backend::AcceptsSnapshot(const std::string& playerId, const CloudSyncData& stored,
                              const CloudSyncData& sent, int number) {
  // Erasing both tests the flag and uses it up, so one upload is refused. It is stored at once, or
  // a restart would refuse another.
  if (accounts.refusesNextUpdate.erase(playerId) > 0) {
    StoreAccounts();
    return false;
  }
  if (!stored.writers.empty() && !sent.writers.empty() && !HoldsEveryChangeOf(sent, stored)) return false;
  // The first snapshot may have any number; after that only the next one is taken, so 7 is
  // followed by 8.
  return stored.snapshotId < 0 || number == int64_t{stored.snapshotId} + 1;
}

std::filesystem::path Backend::SaveFileOf(const std::string& playerId) const {
  // Hashing turns whatever pid the request carries into a fixed-length hex name, so slashes or
  // dots in it cannot alter the path.
  return folder / "saves" / (ToHex(Sha256(playerId)) + ".bytes");
}

CloudSyncData Backend::LoadSave(const std::string& playerId) {
  // A snapshotId of -1 stands for no snapshot yet, which PlayerIdFor and AcceptsSnapshot test by
  // its sign.
  if (!disk.Exists(SaveFileOf(playerId))) return {.snapshotId = -1};
  return ProtoSerializer::Deserialize<CloudSyncData>(disk.Read(SaveFileOf(playerId)));
}

void Backend::StoreAccounts() {
  disk.Replace(folder / accountsFile, WriteRecord(accounts).Dump(Json::Format::Indented));
}

}  // namespace rivetta::devserver
