/*
 * Builds chains of coroutines out of a few steps: Identify finds the player's id, a nonce is
 * fetched where needed, and the main request is sent last. The public operations choose a chain,
 * wrap it in ThenCallBack and start it with Launch. The chains share the player's id, held in
 * memoryCachedPlayerId for this run and in storage for later ones. Init has to come first, or
 * there is no stored id to fall back on.
 */
#include "services/backend/NXServerRequestsBackend.h"

#include <utility>

#include "app/config/ConfigBase.h"
#include "engine/core/Log.h"
#include "engine/core/Signal.h"
#include "services/backend/NXRequestCache.h"
#include "services/backend/NXRequestFileCache.h"

namespace rivetta {
namespace {

constexpr std::chrono::seconds friendListLifetime{30};
constexpr std::chrono::minutes messagesLifetime{10};

// Calls back whatever became of the work, so the callback has to look at the request's status. The
// request is held by value and therefore lives until then.
Routine ThenCallBack(Routine work, ServerRequestPtr request, ServerRequest::OnComplete onComplete) {
  co_await work;
  Call(onComplete, request);
}

// The id request must have succeeded, because its response and pid are read without a check. A
// request that takes no pid is left as it is.
void PassPid(const IdRequest& id, ServerRequest& request) {
  if (auto* taker = dynamic_cast<PidSetRequest*>(&request)) taker->SetPid(*id.response()->pid);
}

// A request that takes no nonce is sent without fetching one. When the fetch fails, needsNonce
// decides: true ends here and leaves the request unsent, false sends it without a nonce.
Routine SendWithNonce(ServerRequestPtr request, bool needsNonce) {
  if (auto* taker = dynamic_cast<NonceSetRequest*>(request.get())) {
    const auto nonce = std::make_shared<NonceRequest>();
    Routine fetch = nonce->RequestRoutine();
    co_await fetch;
    if (nonce->succeeded()) {
      taker->SetNonce(*nonce->GetResponse<std::string>());
    } else if (needsNonce) {
      co_return;
    }
  }
  Routine send = request->RequestRoutine();
  co_await send;
}

// Looks once a frame and ends when the status is anything other than NotSent, success or not. It
// does not send the request itself, and null ends it at once.
Routine WaitUntilSent(ServerRequestPtr request) {
  while (request && request->status == RequestStatus::NotSent) co_await nextFrame;
}

void KeepInMemory(ServerRequest& request, TimeSpan lifetime) {
  request.cache = CacheStategy::GetFromCache;
  request.cacheTimeToLive = lifetime;
}

}  // namespace

void NXServerRequestsBackend::Init() {
  if (auto saved = ProtoIO::LoadFromFile<ProtoModels::RequestsBackendStorage>(storageFilename)) {
    storage = std::move(*saved);
  } else {
    Save();
  }
  // An empty id passes, since that is what ResetCache stores. A refused one is cleared in memory,
  // and the file changes at the next Save.
  if (storage.lastKnownPid && !storage.lastKnownPid->empty() && !IsServerToken(*storage.lastKnownPid)) {
    log::Warning("Refused the stored player id: it is not a short token");
    storage.lastKnownPid.reset();
  }
}

void NXServerRequestsBackend::Save() const { ProtoIO::SaveToFile(storageFilename, storage); }

std::string NXServerRequestsBackend::cachedPlayerId() const {
  // With "12" in memory and "7" in storage this gives "12"; with nothing in memory it gives "7".
  return memoryCachedPlayerId.empty() ? storage.lastKnownPid.value_or("") : memoryCachedPlayerId;
}

void NXServerRequestsBackend::SetCachedPlayerId(const std::string& playerId) {
  storage.lastKnownPid = memoryCachedPlayerId = playerId;
  Save();
}

void NXServerRequestsBackend::ResetCache() {
  // Blanks the stored id as well as the one in memory. Otherwise Identify would fall back on the
  // old id when the server could not be asked.
  SetCachedPlayerId("");
  NXRequestCache::instance().Clear();
  NXRequestFileCache::instance().Clear();
}

// The steps

Routine NXServerRequestsBackend::Identify(Ptr<IdRequest> id) {
  // The fake id is set in memory directly, not through SetCachedPlayerId, so it does not replace
  // the stored id. An empty fake id leads on to the server as usual.
  if (const ConfigBase& config = ConfigBase::instance(); config.isFakePlayerIdOn()) {
    log::Info("USING FAKE ID:{}", config.playerId);
    memoryCachedPlayerId = config.playerId;
  }
  if (!memoryCachedPlayerId.empty()) co_return id->AnswerWith(memoryCachedPlayerId);

  Routine ask = id->RequestRoutine();
  co_await ask;
  if (id->succeeded()) {
    // Checked again because another chain, such as a login, may have set the id while this one was
    // waiting. The id already set is kept.
    if (memoryCachedPlayerId.empty()) SetCachedPlayerId(*id->response()->pid);
  } else if (!cachedPlayerId().empty()) {
    // The fallback is not copied into memoryCachedPlayerId. If the stored id is "7" and the server
    // does not answer, this chain goes on with "7", and the next one asks the server again.
    id->AnswerWith(cachedPlayerId());
  }
}

Routine NXServerRequestsBackend::SendWithPid(ServerRequestPtr request) {
  const auto id = std::make_shared<IdRequest>();
  Routine identify = Identify(id);
  co_await identify;
  // Ending here leaves the request NotSent, which is how the callback learns that no id was found.
  if (!id->succeeded()) co_return;
  PassPid(*id, *request);
  Routine send = request->RequestRoutine();
  co_await send;
}

Routine NXServerRequestsBackend::SendWithAllInterfaces(ServerRequestPtr request) {
  // The id is looked for only when the request can take one, and a failure merely leaves it unset.
  // The false below treats the nonce in the same way.
  if (dynamic_cast<PidSetRequest*>(request.get())) {
    const auto id = std::make_shared<IdRequest>();
    Routine identify = Identify(id);
    co_await identify;
    if (id->succeeded()) PassPid(*id, *request);
  }
  Routine send = SendWithNonce(request, false);
  co_await send;
}

// The reference stays valid across the waits because it points into the request, which the
// coroutine holds by value. A nonce that belongs to some other object would need its own owner.
Routine NXServerRequestsBackend::SendWithPidAndNonce(ServerRequestPtr request,
                                                     std::optional<std::string>& nonce, NoncePolicy policy) {
  const auto id = std::make_shared<IdRequest>();
  Routine identify = Identify(id);
  co_await identify;

  const auto nonceRequest = std::make_shared<NonceRequest>();
  if (policy == NoncePolicy::Logged) log::Info("nonce cache policy: {}", EnumName(nonceRequest->cache));
  Routine fetch = nonceRequest->RequestRoutine();
  co_await fetch;
  // Checked after both steps, so the nonce is fetched even when the id has failed. One missing
  // value is enough to keep the request from being sent.
  if (!id->succeeded() || !nonceRequest->succeeded()) co_return;

  PassPid(*id, *request);
  nonce = *nonceRequest->GetResponse<std::string>();
  Routine send = request->RequestRoutine();
  co_await send;
}

// Starts the routine and hands it back, so that a caller can also wait for its end.
Routine NXServerRequestsBackend::Launch(Routine routine) {
  StartRoutine(routine);
  return routine;
}

// The general chains

Routine NXServerRequestsBackend::GetPlayerId(OnComplete onComplete) {
  // Identify fills in this id request and the callback then receives the same object, so the
  // caller reads the player's id from its response.
  const auto id = std::make_shared<IdRequest>();
  return ThenCallBack(Identify(id), id, std::move(onComplete));
}

Routine NXServerRequestsBackend::GetFacebookLogin(OnComplete onComplete) {
  log::Info("GetFacebookLogin");
  const auto login = std::make_shared<FacebookLoginRequest>();
  Routine send = login->RequestRoutine();
  co_await send;
  if (login->succeeded()) {
    log::Info("Caching player id");
    // Replaces an id that is already in use, unlike Identify. A login answer without a pid stores
    // an empty id, which makes the next Identify ask the server.
    SetCachedPlayerId(login->response()->pid.value_or(""));
  }
  Call(onComplete, login);
}

void NXServerRequestsBackend::ExecuteGetPlayerId(OnComplete onComplete) {
  Launch(GetPlayerId(std::move(onComplete)));
}

// Sends the request as it stands, with neither id nor nonce added.
void NXServerRequestsBackend::ExecuteRequest(ServerRequestPtr request, OnComplete onComplete) {
  Launch(ThenCallBack(request->RequestRoutine(), request, std::move(onComplete)));
}

void NXServerRequestsBackend::ExecuteRequestWithNonce(ServerRequestPtr request, OnComplete onComplete) {
  Launch(ThenCallBack(SendWithNonce(request, true), request, std::move(onComplete)));
}

void NXServerRequestsBackend::ExecuteRequestAllInterfacesRequest(ServerRequestPtr request,
                                                                 OnComplete onComplete) {
  Launch(ThenCallBack(SendWithAllInterfaces(request), request, std::move(onComplete)));
}

void NXServerRequestsBackend::ExecuteRequestWithPid(ServerRequestPtr request, OnComplete onComplete) {
  Launch(ThenCallBack(SendWithPid(request), request, std::move(onComplete)));
}

void NXServerRequestsBackend::SendWithPidLogged(std::string_view logLine, ServerRequestPtr request,
                                                OnComplete onComplete, std::optional<TimeSpan> keepFor) {
  if (!logLine.empty()) log::Info("{}", logLine);
  // Has to come before the launch, as the chain may run to its end inside that call.
  if (keepFor) KeepInMemory(*request, *keepFor);
  ExecuteRequestWithPid(std::move(request), std::move(onComplete));
}

Routine NXServerRequestsBackend::SendWithPidAndNonce(ServerRequestPtr request,
                                                     std::optional<std::string>& nonce, NoncePolicy policy,
                                                     OnComplete onComplete) {
  return ThenCallBack(SendWithPidAndNonce(request, nonce, policy), request, std::move(onComplete));
}

Routine NXServerRequestsBackend::CallWhenRequestComplete(ServerRequestPtr request, OnComplete callback) {
  return Launch(ThenCallBack(WaitUntilSent(request), request, std::move(callback)));
}

// The cloud save

Routine NXServerRequestsBackend::DoSyncCsData(Ptr<CloudSyncRequest> dataRequest, OnComplete onComplete) {
  // dataRequest is copied, not moved, because the second argument refers to a field inside it. The
  // other callers of this chain do the same.
  return SendWithPidAndNonce(dataRequest, dataRequest->nonce, NoncePolicy::Logged, std::move(onComplete));
}

Routine NXServerRequestsBackend::GetCSData(Ptr<CloudSyncRequest> dataRequest, OnComplete onComplete) {
  return Launch(DoSyncCsData(std::move(dataRequest), std::move(onComplete)));
}

void NXServerRequestsBackend::UpdateCSData(Ptr<UpdateCloudSyncDataRequest> dataRequest,
                                           OnComplete onComplete) {
  log::Info("UpdateCSData");
  // An update takes the same chain as a fetch; the request's own type makes the difference.
  Launch(DoSyncCsData(std::move(dataRequest), std::move(onComplete)));
}

// Competitions, prizes, messages and friends

void NXServerRequestsBackend::GetCompetitionLeaderboards(Ptr<LeaderboardsRequest> lead,
                                                         OnComplete onComplete) {
  SendWithPidLogged("GetLeaderboards", std::move(lead), std::move(onComplete));
}

void NXServerRequestsBackend::GetEventsLeaderboards(Ptr<EventLeadRequest> lead, OnComplete onComplete) {
  SendWithPidLogged("Get Events Leaderboards", std::move(lead), std::move(onComplete));
}

void NXServerRequestsBackend::GetSegmentedCompetitionLeaderboards(Ptr<SegmentedLeaderboardsRequest> lead,
                                                                  OnComplete onComplete) {
  SendWithPidLogged("GetLeaderboards", std::move(lead), std::move(onComplete));
}

void NXServerRequestsBackend::GetActiveCompetition(Ptr<ActiveCompetitionRequest> request,
                                                   OnComplete onComplete) {
  // Goes out without the player's id, unlike the leaderboard calls above.
  ExecuteRequest(std::move(request), std::move(onComplete));
}

void NXServerRequestsBackend::GetPlayerPositionList(Ptr<GetPlayerPositionsRequest> request,
                                                    OnComplete onComplete) {
  SendWithPidLogged("GetFriendProfiles", std::move(request), std::move(onComplete));
}

void NXServerRequestsBackend::UpdateUser(Ptr<UpdateRequest> update, OnComplete onComplete) {
  log::Info("UpdateUser");
  // Logs the status before passing the request on, so a chain that stopped early shows up as
  // NotSent. The callback is captured by copy because the chain can outlive this call.
  const auto report = [onComplete](const ServerRequestPtr& request) {
    log::Info("Update success {}", EnumName(request->status));
    Call(onComplete, request);
  };
  Launch(SendWithPidAndNonce(update, update->nonce, NoncePolicy::Unlogged, report));
}

void NXServerRequestsBackend::UpdateEventsLeaderboards(Ptr<EventScoreUpdateRequest> update,
                                                       OnComplete onComplete) {
  Launch(SendWithPidAndNonce(update, update->nonce, NoncePolicy::Unlogged, std::move(onComplete)));
}

void NXServerRequestsBackend::UploadLeadData(Ptr<UploadLeadDataRequest> request, OnComplete onComplete) {
  log::Info("UpdateLeadData");
  Launch(SendWithPidAndNonce(request, request->nonce, NoncePolicy::Logged, std::move(onComplete)));
}

void NXServerRequestsBackend::GetPrizes(Ptr<GetPrizesRequest> request, OnComplete onComplete) {
  SendWithPidLogged("GetPrizes", std::move(request), std::move(onComplete));
}

void NXServerRequestsBackend::GetCombinationPrizes(Ptr<GetPrizesRequestCombinationLead> request,
                                                   OnComplete onComplete) {
  SendWithPidLogged("GetPrizes", std::move(request), std::move(onComplete));
}

void NXServerRequestsBackend::AckPrizes(Ptr<AckPrizesRequest> request, OnComplete onComplete) {
  SendWithPidLogged("AckPrizes", std::move(request), std::move(onComplete));
}

void NXServerRequestsBackend::GetAppMessagesRequest(Ptr<AppMessagesRequest> request, OnComplete onComplete) {
  SendWithPidLogged("", std::move(request), std::move(onComplete));
}

void NXServerRequestsBackend::UpdateAppMessagesRequest(Ptr<UpdateAppMessageRead> request,
                                                       OnComplete onComplete) {
  SendWithPidLogged("", std::move(request), std::move(onComplete));
}

void NXServerRequestsBackend::GetMessagesForPlayer(Ptr<NXServerPlayerMessages> request,
                                                   OnComplete onComplete) {
  // A repeat within ten minutes can be answered from memory. The two friend lists below use thirty
  // seconds.
  SendWithPidLogged("messagesRequest", std::move(request), std::move(onComplete), messagesLifetime);
}

void NXServerRequestsBackend::MarkMessagesAsRead(Ptr<NXServerMarkMessagesAsRead> request,
                                                 OnComplete onComplete) {
  SendWithPidLogged("markAsReadRequest", std::move(request), std::move(onComplete));
}

void NXServerRequestsBackend::GetFacebookInvites(Ptr<FacebookInviteFriends> request, OnComplete onComplete) {
  SendWithPidLogged("inviteRequest", std::move(request), std::move(onComplete), friendListLifetime);
}

void NXServerRequestsBackend::GetFacebookPlayers(Ptr<FacebookPlayingFriends> request, OnComplete onComplete) {
  SendWithPidLogged("playersRequest", std::move(request), std::move(onComplete), friendListLifetime);
}

void NXServerRequestsBackend::GetFriendProfiles(Ptr<NXServerGetFriendProfiles> request,
                                                OnComplete onComplete) {
  SendWithPidLogged("GetFriendProfiles", std::move(request), std::move(onComplete));
}

}  // namespace rivetta
