// The game's one entry to the backend. It owns the player's id and runs the chains: the id, then a nonce
// where one is needed, then the request itself. Every chain ends by calling back once with the main request,
// which is still `NotSent` when an earlier step failed. Offline, that happens before the call returns.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/singletons/BehaviourSingleton.h"
#include "messages/save/RequestsBackendStorage.h"
#include "services/backend/requests/AccountRequests.h"
#include "services/backend/requests/CompetitionRequests.h"

namespace rivetta {

class NXServerRequestsBackend : public BehaviourSingletonInit<NXServerRequestsBackend> {
 public:
  using OnComplete = ServerRequest::OnComplete;
  template <class T>
  using Ptr = std::shared_ptr<T>;

  static constexpr std::string_view storageFilename = "backendStorage.bytes";

  void Init() override;
  void Save() const;

  // The id of this run, or else the last one that the server gave, or else empty.
  std::string cachedPlayerId() const;
  void SetCachedPlayerId(const std::string& playerId);
  // Forgets the id and every cached answer.
  void ResetCache();

  // Routines that the caller runs

  // Asks the server once in a run, and falls back on the last known id.
  Routine GetPlayerId(OnComplete onComplete);
  Routine DoSyncCsData(Ptr<CloudSyncRequest> dataRequest, OnComplete onComplete);
  Routine GetFacebookLogin(OnComplete onComplete);

  // Chains that start at once

  void ExecuteGetPlayerId(OnComplete onComplete);
  void ExecuteRequest(ServerRequestPtr request, OnComplete onComplete);
  void ExecuteRequestWithNonce(ServerRequestPtr request, OnComplete onComplete);
  // Sends the request even when the id or the nonce could not be had.
  void ExecuteRequestAllInterfacesRequest(ServerRequestPtr request, OnComplete onComplete);
  void ExecuteRequestWithPid(ServerRequestPtr request, OnComplete onComplete);
  Routine CallWhenRequestComplete(ServerRequestPtr request, OnComplete callback);

  Routine GetCSData(Ptr<CloudSyncRequest> dataRequest, OnComplete onComplete);
  void UpdateCSData(Ptr<UpdateCloudSyncDataRequest> dataRequest, OnComplete onComplete);

  void GetCompetitionLeaderboards(Ptr<LeaderboardsRequest> lead, OnComplete onComplete);
  void GetEventsLeaderboards(Ptr<EventLeadRequest> lead, OnComplete onComplete);
  void GetSegmentedCompetitionLeaderboards(Ptr<SegmentedLeaderboardsRequest> lead, OnComplete onComplete);
  void GetActiveCompetition(Ptr<ActiveCompetitionRequest> request, OnComplete onComplete);
  void GetPlayerPositionList(Ptr<GetPlayerPositionsRequest> request, OnComplete onComplete);
  void UpdateUser(Ptr<UpdateRequest> update, OnComplete onComplete);
  void UpdateEventsLeaderboards(Ptr<EventScoreUpdateRequest> update, OnComplete onComplete);
  void UploadLeadData(Ptr<UploadLeadDataRequest> request, OnComplete onComplete);

  void GetPrizes(Ptr<GetPrizesRequest> request, OnComplete onComplete);
  void GetCombinationPrizes(Ptr<GetPrizesRequestCombinationLead> request, OnComplete onComplete);
  void AckPrizes(Ptr<AckPrizesRequest> request, OnComplete onComplete);

  void GetAppMessagesRequest(Ptr<AppMessagesRequest> request, OnComplete onComplete);
  void UpdateAppMessagesRequest(Ptr<UpdateAppMessageRead> request, OnComplete onComplete);
  void GetMessagesForPlayer(Ptr<NXServerPlayerMessages> request, OnComplete onComplete);
  void MarkMessagesAsRead(Ptr<NXServerMarkMessagesAsRead> request, OnComplete onComplete);

  void GetFacebookInvites(Ptr<FacebookInviteFriends> request, OnComplete onComplete);
  void GetFacebookPlayers(Ptr<FacebookPlayingFriends> request, OnComplete onComplete);
  void GetFriendProfiles(Ptr<NXServerGetFriendProfiles> request, OnComplete onComplete);

  // Local time.
  static DateTime GetDateTimeCompEnd(int64_t seconds) {
    return DateTime::Now() + std::chrono::seconds{seconds};
  }

 private:
  enum class NoncePolicy { Logged, Unlogged };

  Routine Identify(Ptr<IdRequest> id);
  Routine SendWithPid(ServerRequestPtr request);
  Routine SendWithAllInterfaces(ServerRequestPtr request);
  // `nonce` is a field of the request.
  Routine SendWithPidAndNonce(ServerRequestPtr request, std::optional<std::string>& nonce,
                              NoncePolicy policy);
  // The same, then calls back with the request.
  Routine SendWithPidAndNonce(ServerRequestPtr request, std::optional<std::string>& nonce, NoncePolicy policy,
                              OnComplete onComplete);
  // An operation that needs the id: logs its line, when it has one, and lets the request be answered from
  // memory for `keepFor`, when that is given.
  void SendWithPidLogged(std::string_view logLine, ServerRequestPtr request, OnComplete onComplete,
                         std::optional<TimeSpan> keepFor = {});
  Routine Launch(Routine routine);

  ProtoModels::RequestsBackendStorage storage;
  std::string memoryCachedPlayerId;
};

}  // namespace rivetta
