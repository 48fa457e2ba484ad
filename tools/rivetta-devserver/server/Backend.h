// The game's backend: nonces, player ids and cloud saves, and token answers for the competition requests.
// Request bodies are Base64 text, and answers are raw records. Accounts and saves outlast the server.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/data/Fields.h"
#include "engine/platform/FileSystem.h"
#include "messages/backend/CloudSyncData.h"
#include "rivetta-devserver/server/Exchange.h"
#include "rivetta-devserver/server/Nonces.h"

namespace rivetta::devserver {

class Backend {
 public:
  // Throws when the folder cannot be used, or its accounts cannot be read.
  Backend(std::filesystem::path folder, std::string publicKey, std::string privateKey, Nonces nonces);

  Answer Handle(const Request& request);

 private:
  struct Install {
    std::string ownId;
    std::string lastGivenId;
    RIVETTA_FIELDS(ownId, lastGivenId)
  };

  struct Accounts {
    std::map<std::string, Install> installs;
    // By the digest of the social id, which is the player's only credential.
    std::map<std::string, std::string> playerIds;
    // Players whom an install has just joined. Its snapshot number comes from another save, so it may happen
    // to fit; refusing one update makes it face the conflict rule.
    std::map<std::string, bool> refusesNextUpdate;
    RIVETTA_FIELDS(installs, playerIds, refusesNextUpdate)
  };

  bool IsSigned(const Request& request) const;
  Answer HandleSigned(const Request& request);

  std::string PlayerIdFor(const std::string& installId, const std::string& socialId);
  ProtoModels::CloudSyncData Update(const Request& request);
  bool AcceptsSnapshot(const std::string& playerId, const ProtoModels::CloudSyncData& stored,
                       const ProtoModels::CloudSyncData& sent, int number);

  std::filesystem::path SaveFileOf(const std::string& playerId) const;
  ProtoModels::CloudSyncData LoadSave(const std::string& playerId);
  void StoreAccounts();

  FileSystem disk;
  std::filesystem::path folder;
  std::string publicKey;
  std::string privateKey;
  Accounts accounts;
  Nonces nonces;
};

}  // namespace rivetta::devserver
