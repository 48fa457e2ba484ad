/*
 * Builds the addresses of the nonce, id and cloud save requests, and checks their answers before
 * they count as a success. An address starts from BackendUrl and gets its parameters; all but the
 * nonce request then sign it, as the last step, because the signature covers what was added
 * before. An answer passes through ParseResponse as raw bytes and, for records, through IsUsable
 * once decoded. False from either one fails the request.
 */
#include "services/backend/requests/AccountRequests.h"

#include "app/config/ConfigBase.h"
#include "app/helpers/NXUtil.h"
#include "app/runtime/NXUID.h"
#include "engine/core/Log.h"
#include "services/backend/requests/BackendUrl.h"
#include "services/storage/NXPlayerSettings.h"
#include "services/sync/SnapshotFiles.h"
#include "services/sync/Versions.h"

namespace rivetta {
namespace {

std::string SocialIdForApp() {
  const ProtoModels::PlayerModel& player = NXPlayerSettings::instance().model;
  const std::string& suffix = ConfigBase::instance().facebookAppPlayerSuffix;
  // Facebook wins when both ids have text. With the suffix "x", the id "12" becomes "12x" here,
  // but "12-apl-x" as an Apple id.
  if (NXUtil::HasText(player.facebookPlayerId.value_or(""))) return *player.facebookPlayerId + suffix;
  if (NXUtil::HasText(player.applePlayerId.value_or(""))) return *player.applePlayerId + "-apl-" + suffix;
  return {};
}

// An unset nonce is left out of the address instead of being sent empty.
UrlBuilder CloudSyncUrl(std::string NXServerConstants::*path, const CloudSyncRequest& request) {
  return BackendUrl(path)
      .addParams("app", request.app)
      .addParams("pid", request.pid)
      .addParams("nonce", request.nonce);
}

}  // namespace

std::string NonceRequest::GetUrl() const { return BackendUrl(&NXServerConstants::nonceUrlPath).ToString(); }

bool NonceRequest::ParseResponse(const std::string& bytes) {
  // This has to come before the base call, which accepts any text and stores it.
  if (!IsServerToken(bytes)) {
    log::Warning("Refused a nonce from the server: it is not a short token");
    return false;
  }
  return ServerRequest::ParseResponse(bytes);
}

// Both ids are read once, here. A later change in the player's settings does not reach this
// request.
IdRequest::IdRequest() : installId(NXUID::InstallId()), fbIdForApp(SocialIdForApp()) {}

std::string IdRequest::GetUrl() const {
  UrlBuilder url = BackendUrl(&NXServerConstants::getIdUrlPath);
  url.addParams("installId", installId).addParams("app", app);
  // Skipped when empty, because a value that is set but empty would still be written, as "fbId=".
  if (!fbId.empty()) url.addParams("fbId", fbId);
  if (!fbIdForApp.empty()) url.addParams("fbIdForApp", fbIdForApp);
  if (!gId.empty()) url.addParams("gId", gId);
  return Signed(url);
}

bool IdRequest::IsUsable(const ProtoModels::Pid& answer) const {
  if (answer.pid.value_or("").empty()) return false;
  if (IsServerToken(*answer.pid)) return true;
  log::Warning("Refused a player id from the server: it is not a short token");
  return false;
}

void IdRequest::AnswerWith(std::string playerId) {
  SetResponse({.pid = std::move(playerId)});
  status = RequestStatus::Success;
}

bool CloudSyncRequest::ParseResponse(const std::string& bytes) {
  return SnapshotFiles::HoldsFewEnoughFiles(bytes) && ProtoRequestPid::ParseResponse(bytes);
}

bool CloudSyncRequest::IsUsable(const ProtoModels::CloudSyncData& answer) const {
  if (!Versions::IsWellFormed(answer)) {
    log::Warning("Refused a cloud save: what it says it comes from is malformed");
    return false;
  }
  return SnapshotFiles::HoldsOnlySyncedFiles(answer);
}

std::size_t CloudSyncRequest::largestAnswer() const { return SnapshotFiles::largestAnswer(); }

std::string GetCloudSyncDataRequest::GetUrl() const {
  UrlBuilder url = CloudSyncUrl(&NXServerConstants::getCloudSyncUrlPath, *this);
  if (ConfigBase::instance().cloudSyncType == ConfigBase::NXFileIOCloudSyncTypes::NXSnapshotCloudSync)
    url.addParams("addSnapshotInfo", "true");
  return Signed(url);
}

std::optional<ProtoModels::CloudSyncData> UpdateCloudSyncDataRequest::GetRequestData() const {
  // Data that does not decode gives an empty record, so the result is never nullopt.
  return ProtoIO::LoadFromBase64String<ProtoModels::CloudSyncData>(data).value_or(
      ProtoModels::CloudSyncData{});
}

std::string UpdateCloudSyncDataRequest::GetUrl() const {
  UrlBuilder url = CloudSyncUrl(&NXServerConstants::updateCloudSyncUrlPath, *this);
  // The initial -1 leaves out both the id and the GUID, while 0 counts as a real snapshot.
  if (snapshotId >= 0) url.addParams("snapshotId", snapshotId).addParams("snapshotGUID", snapshotGUID);
  // The data becomes part of the signature, not of the address. GetBody sends the same string, so
  // it must not change between signing and sending.
  return Signed(url.addData(data));
}

}  // namespace rivetta
