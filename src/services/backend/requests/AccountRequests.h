// The requests behind the cloud save: a nonce, the player's id, and the download and upload themselves.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "messages/backend/CloudSyncData.h"
#include "messages/backend/FBLogin.h"
#include "messages/backend/Pid.h"
#include "services/backend/requests/NXServerConstants.h"
#include "services/backend/requests/ServerRequest.h"

namespace rivetta {

// Its answer is the nonce, which travels in a later address: anything but a short token fails it.
class NonceRequest : public ServerRequest {
 public:
  std::string GetUrl() const override;

 protected:
  bool ParseResponse(const std::string& bytes) override;
  std::size_t largestAnswer() const override { return largestTokenAnswer; }
};

// Asks for the id of this install, or of the account that the player save names. An id that is not a short
// token fails it, since it travels in every later address.
class IdRequest : public ProtoRequest<ProtoModels::Pid> {
 public:
  IdRequest();

  std::string fbId;
  std::string gId;
  std::string installId;
  std::string app = NXServerConstants::instance().appName;
  std::string fbIdForApp;

  std::string GetUrl() const override;
  // Ends the request successfully without the server.
  void AnswerWith(std::string playerId);

 private:
  bool IsUsable(const ProtoModels::Pid& answer) const override;
  std::size_t largestAnswer() const override { return largestTokenAnswer; }
};

// An answer that holds any file but those the game syncs, a file twice or too large a file fails the request,
// and one that holds more files than the game syncs fails before it is decoded.
class CloudSyncRequest : public ProtoRequestPid<ProtoModels::CloudSyncData> {
 public:
  std::string app = NXServerConstants::instance().appName;
  std::optional<std::string> nonce;
  int snapshotId = -1;
  std::optional<std::string> snapshotGUID = "";

  void SetVersionInfo(int id, std::optional<std::string> guid) {
    snapshotId = id;
    snapshotGUID = std::move(guid);
  }
  // What the request uploads.
  virtual std::optional<ProtoModels::CloudSyncData> GetRequestData() const { return std::nullopt; }

 private:
  bool ParseResponse(const std::string& bytes) override;
  bool IsUsable(const ProtoModels::CloudSyncData& answer) const override;
  std::size_t largestAnswer() const override;
};

class GetCloudSyncDataRequest : public CloudSyncRequest {
 public:
  std::string GetUrl() const override;
};

class UpdateCloudSyncDataRequest : public CloudSyncRequest {
 public:
  std::string data;

  void AddData(const ProtoModels::CloudSyncData& syncData) { data = ProtoIO::SerializeToByte64(syncData); }
  std::optional<ProtoModels::CloudSyncData> GetRequestData() const override;
  std::string GetUrl() const override;

 private:
  std::optional<std::string> GetBody() const override { return data; }
};

// It has no address, so it ends with `Error`.
class FacebookLoginRequest : public ProtoRequest<ProtoModels::FBLogin> {};

}  // namespace rivetta
