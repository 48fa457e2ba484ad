// The room server's matchmaking and in-match messages, in the envelope that RoomMessages.h describes.
#pragma once

#include "messages/Record.h"

namespace rivetta::NXServ {

// Carries a player from the request for a match, through the answer that names the room and
// server, to the traffic of the match itself. The header does not include RoomMessages.h, so a
// message is tied to its MessageType by number alone: the sender must store 3 for this request, 4
// for its answer, 12 for a state change and 13 for a match message.
struct MsgRequestMatch {
  PROTO_EXTENSIBLE_RECORD(MsgRequestMatch);
  PROTO_FIELD(1, int32_t, MsgType);
  PROTO_FIELD(101, std::string, Guid);
  PROTO_FIELD(102, std::string, RoomName);
  PROTO_FIELD(103, int32_t, Players);  // how many
  PROTO_FIELD(104, int32_t, Rank);
  PROTO_FIELD(105, std::string, RatingChangeName);
  PROTO_FIELD(106, std::optional<ByteString>, PlayerData);
  PROTO_FIELD(107, std::string, PlayerId);
  PROTO_FIELD(108, std::string, GameType);
  PROTO_FIELD(109, std::string, GameConfigToken);
  PROTO_FIELD(110, std::string, UserAccessToken);
  PROTO_FIELD(111, std::string, PlayerDataString);
};

// The answer to MsgRequestMatch.
struct MsgRequestMatchComplete {
  PROTO_EXTENSIBLE_RECORD(MsgRequestMatchComplete);
  PROTO_FIELD(1, int32_t, MsgType);
  PROTO_FIELD(2, std::string, Error);
  // Inside this struct the field hides the enum of the same name, so code here must write
  // NXServ::ErrorType. Its highest value is 2; test the range before casting.
  PROTO_FIELD(3, int32_t, ErrorType);  // holds an NXServ::ErrorType, unchecked
  PROTO_FIELD(101, std::string, Guid);
  PROTO_FIELD(102, std::string, RoomAuthToken);
  PROTO_FIELD(103, std::string, RoomName);
  PROTO_FIELD(104, std::string, ServerName);
  // Check this against Players.size() before indexing with it. PlayerData is a separate list and
  // may differ in length.
  PROTO_FIELD(105, int32_t, PlayerIndex);
  PROTO_FIELD(106, std::string, GameType);
  PROTO_FIELD(107, std::vector<std::string>, Players);
  PROTO_FIELD(108, std::string, GameConfigToken);
  PROTO_FIELD(109, std::vector<std::string>, PlayerData);
};

struct MsgMatchStateChange {
  PROTO_EXTENSIBLE_RECORD(MsgMatchStateChange);
  PROTO_FIELD(1, int32_t, MsgType);
  PROTO_FIELD(102, std::optional<ByteString>, Data);
};

struct MsgMatchMessage {
  PROTO_EXTENSIBLE_RECORD(MsgMatchMessage);
  PROTO_FIELD(1, int32_t, MsgType);
  // The kind of the payload in Data, apart from MsgType, which describes only the envelope.
  PROTO_FIELD(101, int32_t, InnerMsgType);
  PROTO_FIELD(102, std::optional<ByteString>, Data);
};

}  // namespace rivetta::NXServ
