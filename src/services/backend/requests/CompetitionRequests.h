// The backend's requests for scores, leaderboards, prizes, messages and friends. No screen sends them.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "messages/backend/Leaderboards.h"
#include "messages/backend/MessageList.h"
#include "messages/backend/PlayerPositions.h"
#include "messages/backend/ServerMessages.h"
#include "messages/backend/SocialProfiles.h"
#include "messages/backend/StatusMessage.h"
#include "messages/backend/UpdateLeadResponse.h"
#include "services/backend/requests/NXServerConstants.h"
#include "services/backend/requests/ServerRequest.h"

namespace rivetta {

// Reports a score.
class UpdateRequest : public ProtoRequestPid<ProtoModels::StatusMessage> {
 public:
  // Takes what is known when the request is made. The pid, the nonce and the optional details are
  // assigned afterwards, before GetUrl reads them.
  UpdateRequest(int rank, std::string name, std::optional<std::string> country)
      : sR(rank), n(std::move(name)), c(std::move(country)) {}

  // Copied from the constants at construction; empty when their asset is missing.
  std::string app = NXServerConstants::instance().appName;
  int sR;
  std::string n;
  // Unset leaves "c" out of the address, while a set but empty text is sent as "c=".
  std::optional<std::string> c;
  int s = 0;  // not sent when negative
  // Sent as "image", and left out when empty.
  std::string imageUrl;
  // Sent as "lv".
  int version = NXServerConstants::instance().leadVersion;
  // Assigned directly, since this class does not implement NonceSetRequest.
  std::optional<std::string> nonce;
  // Sent even when it is 0, unlike the texts that are skipped when empty.
  int rank2 = 0;
  std::string room;

  void SetScore(int score) { s = score; }
  std::string GetUrl() const override;
};

// Posts a list of players and gets a record of the same type back. Call AddData before sending,
// because GetUrl signs the data as it stands at that moment.
class GetPlayerPositionsRequest : public ProtoRequestPid<ProtoModels::PlayerPositions> {
 public:
  std::string app = NXServerConstants::instance().appName;
  // The record as Base64 text, used for both the signature and the body.
  std::string data;

  // Replaces what an earlier call stored; lists are not joined.
  void AddData(const ProtoModels::PlayerPositions& players) { data = ProtoIO::SerializeToByte64(players); }
  std::string GetUrl() const override;

 private:
  // Holds a value even when the data is empty, so the request is a POST in either case.
  std::optional<std::string> GetBody() const override { return data; }
};

// Has no body, so it is sent as a GET. SetPid has to run first, or the address carries an empty
// "pid".
class NXServerPlayerMessages : public ProtoRequestPid<ProtoModels::ServerMessages> {
 public:
  std::string app = NXServerConstants::instance().appName;

  std::string GetUrl() const override;
};

// The kinds below have no address, so they end with `Error`.

struct LeaderboardsRequest : ProtoRequestPid<ProtoModels::Lead> {};
struct EventLeadRequest : ProtoRequestPid<ProtoModels::EventLeads> {};
struct EventScoreUpdateRequest : ProtoRequestPid<ProtoModels::UpdateLeadResponse> {
  std::optional<std::string> nonce;
};
struct UploadLeadDataRequest : ProtoRequestPid<ProtoModels::StatusMessage> {
  std::optional<std::string> nonce;
};
struct UpdateAppMessageRead : ProtoRequestPid<ProtoModels::StatusMessage> {};
struct AppMessagesRequest : ProtoRequestPid<ProtoModels::MessageList> {};
struct SegmentedLeaderboardsRequest : ProtoRequestPid<ProtoModels::CombinationLeads> {};
// Unlike its neighbours it is not made for a player: it has no pid and is not a PidSetRequest.
struct ActiveCompetitionRequest : ProtoRequest<ProtoModels::CompetitionMessage> {};
struct GetPrizesRequest : ProtoRequestPid<ProtoModels::Lead> {};
// Differs from GetPrizesRequest in the record it decodes.
struct GetPrizesRequestCombinationLead : ProtoRequestPid<ProtoModels::CombinationLeads> {};
struct AckPrizesRequest : ProtoRequestPid<ProtoModels::StatusMessage> {};
struct FacebookInviteFriends : ProtoRequestPid<ProtoModels::InvitableFriends> {};
struct FacebookPlayingFriends : ProtoRequestPid<ProtoModels::InvitableFriends> {};
struct NXServerMarkMessagesAsRead : ProtoRequestPid<ProtoModels::StatusMessage> {};
struct NXServerGetFriendProfiles : ProtoRequestPid<ProtoModels::FriendsProfiles> {};

}  // namespace rivetta
