// The messages of the real-time room server. Each carries its kind at tag 1, a response its error text
// at tag 2, and its own fields from 101. The kind is a plain integer that holds a MessageType, so a
// kind from a newer server still reads.
#pragma once

#include "messages/Record.h"

namespace rivetta::NXServ {

enum class ErrorType { NoError, UserNotAuthenticated, UserDoesNotHavePermission };
constexpr auto LastMember(ErrorType) { return ErrorType::UserDoesNotHavePermission; }

enum class MessageType {
  MtMsgNone,
  MtMsgJoinRoom,
  MtMsgSendMesssage,
  MtMsgRequestMatch,
  MtMsgRequestMatchComplete,
  MtMsgJoinRoomResponse,
  MtMsgPlayerCountChanged,
  MtMsgClientMessage,
  MtMsgRoomMapResponse,
  MtMultiPartMessage,
  MtAuthRequest,
  MtAuthResponse,
  MtMsgMatchStateChange,
  MtMsgMatchMessage,
  MtMsgMasterServerStatus,
};
constexpr auto LastMember(MessageType) { return MessageType::MtMsgMasterServerStatus; }

struct MsgRoomMapResponse {
  enum class ValueType { String, Int32, Float, Bytes };
  friend constexpr auto LastMember(ValueType) { return ValueType::Bytes; }

  // `valueType` says which of the values counts; the codec does not enforce that.
  struct KeyValue {
    PROTO_EXTENSIBLE_RECORD(KeyValue);
    PROTO_FIELD(1, std::string, Key);
    PROTO_FIELD(2, ValueType, valueType);
    PROTO_FIELD(3, std::string, StrValue);
    PROTO_FIELD(4, int32_t, Int32Value);
    PROTO_FIELD(5, float, FloatValue);
    PROTO_FIELD(6, std::optional<ByteString>, BytesValue);
  };

  PROTO_EXTENSIBLE_RECORD(MsgRoomMapResponse);
  PROTO_FIELD(1, int32_t, MsgType);
  PROTO_FIELD(2, std::string, Error);
  PROTO_FIELD(101, std::vector<KeyValue>, Data);
};

// Any message, read only for its kind.
struct MessageBase {
  PROTO_EXTENSIBLE_RECORD(MessageBase);
  PROTO_FIELD(1, int32_t, MsgType);
};

// One piece of a message that travels in several.
struct MultiPartMessage {
  PROTO_EXTENSIBLE_RECORD(MultiPartMessage);
  PROTO_FIELD(1, int32_t, MsgType);
  PROTO_FIELD(101, std::string, MsgId);
  PROTO_FIELD(102, int32_t, MsgPart);
  PROTO_FIELD(103, int32_t, TotalPars);
  PROTO_FIELD(104, std::optional<ByteString>, Data);
};

struct AuthRequest {
  PROTO_EXTENSIBLE_RECORD(AuthRequest);
  PROTO_FIELD(1, int32_t, MsgType);
  PROTO_FIELD(101, std::string, UserAccessToken);
  PROTO_FIELD(102, std::string, Guid);
};

struct AuthResponse {
  PROTO_EXTENSIBLE_RECORD(AuthResponse);
  PROTO_FIELD(1, int32_t, MsgType);
  PROTO_FIELD(2, std::string, Error);
  PROTO_FIELD(101, bool, Success);
  PROTO_FIELD(102, std::string, Guid);
};

struct MsgJoinRoom {
  PROTO_EXTENSIBLE_RECORD(MsgJoinRoom);
  PROTO_FIELD(1, int32_t, MsgType);
  PROTO_FIELD(101, std::string, RoomName);
  PROTO_FIELD(102, bool, Create);
  PROTO_FIELD(103, std::string, RoomAuthToken);
  PROTO_FIELD(104, std::string, PlayerId);
};

struct MsgJoinRoomResponse {
  PROTO_EXTENSIBLE_RECORD(MsgJoinRoomResponse);
  PROTO_FIELD(1, int32_t, MsgType);
  PROTO_FIELD(2, std::string, Error);
  PROTO_FIELD(101, std::string, PlayerId);
  PROTO_FIELD(102, int32_t, PlayerCount);
  PROTO_FIELD(103, std::optional<MsgRoomMapResponse>, RoomMap);
  PROTO_FIELD(104, std::optional<ByteString>, GameState);
  PROTO_FIELD(105, std::vector<std::string>, ConnectedPlayers);
};

struct MsgPlayerCountChanged {
  PROTO_EXTENSIBLE_RECORD(MsgPlayerCountChanged);
  PROTO_FIELD(1, int32_t, MsgType);
  PROTO_FIELD(101, std::string, PlayerId);
  PROTO_FIELD(102, int32_t, PlayerCount);
  PROTO_FIELD(103, int32_t, PrevPlayerCount);
};

struct MsgClientMessage {
  PROTO_EXTENSIBLE_RECORD(MsgClientMessage);
  PROTO_FIELD(1, int32_t, MsgType);
  PROTO_FIELD(101, std::string, PlayerId);
  PROTO_FIELD(102, std::optional<ByteString>, Data);
};

// A sleeping room as the server stores it. Not a message, so it has no kind.
struct StoreRoomState {
  PROTO_EXTENSIBLE_RECORD(StoreRoomState);
  PROTO_FIELD(1, std::string, Name);
  PROTO_FIELD(2, int64_t, SleepStart);
  PROTO_FIELD(3, std::optional<ByteString>, HandlerState);
  PROTO_FIELD(4, std::vector<MsgRoomMapResponse::KeyValue>, RoomMap);
  PROTO_FIELD(5, std::optional<ByteString>, HandlerSavedState);
  PROTO_FIELD(6, std::string, HandlerName);
};

struct MsgMasterServerStatus {
  PROTO_EXTENSIBLE_RECORD(MsgMasterServerStatus);
  PROTO_FIELD(1, int32_t, MsgType);
  PROTO_FIELD(101, int32_t, RoomsWake);
  PROTO_FIELD(102, int32_t, RoomsSleep);
  PROTO_FIELD(103, std::string, Address);
  PROTO_FIELD(104, std::string, Port);
  PROTO_FIELD(105, bool, Active);
};

}  // namespace rivetta::NXServ
