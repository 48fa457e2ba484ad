// The messages of a bocce match. Each carries its kind at tag 1, which the sender must set. Any of them
// can be read as MessageBase to learn that kind without losing the rest.
#pragma once

#include "messages/Record.h"
#include "messages/shared/bocce/World.h"

namespace rivetta::NXBocce {

// Defines what is exchanged during a bocce match, with MsgType as the key that tells the messages
// apart. MessageBase gives a reader the kind, by which it can choose the full type for the same
// bytes. Input is reported as PlayerControl, singly or gathered in a PlayerControlSet, and a throw
// as PlayerTurnResponse, both tied to a turn by TurnId. The outcome of a simulation has a full and
// a reduced form, tied to their run by SymId.
enum class ErrorReason { Unknown, MalformedRequest };
constexpr auto LastMember(ErrorReason) { return ErrorReason::MalformedRequest; }

enum class MsgType {
  // The zero value: a message whose sender forgot to set MessageType reads as a PlayerStarted, not
  // as an unknown kind.
  MtPlayerStarted,
  MtPlayerTurnResponse,
  MtSymulationResponse,
  MtRequestResponse,
  MtSymulationResponseZip,
  MtPlayerControl,
  MtPlayerControlSet,
  MtPlayerExitedGame,
};
// New kinds belong at the end, with this line changed to match. Inserting one earlier shifts the
// numbers after it: MtPlayerControl, now 5, would become 6, which a peer with the present
// numbering takes for MtPlayerControlSet.
constexpr auto LastMember(MsgType) { return MsgType::MtPlayerExitedGame; }

enum class PlayerControlState { Aiming, SelectingBall };
constexpr auto LastMember(PlayerControlState) { return PlayerControlState::SelectingBall; }

// Any message, read only for its kind.
struct MessageBase {
  PROTO_EXTENSIBLE_RECORD(MessageBase);
  PROTO_FIELD(1, MsgType, MessageType);
};

struct PlayerProfile {
  PROTO_EXTENSIBLE_RECORD(PlayerProfile);
  // The tags start at 2 because a profile has no kind of its own; it travels inside PlayerStarted.
  PROTO_FIELD(2, std::string, ExternPid);
  PROTO_FIELD(3, std::string, Name);
  PROTO_FIELD(4, int32_t, StarRank);
  PROTO_FIELD(5, std::string, Country);
  PROTO_FIELD(6, int32_t, Rank2);
};

struct PlayerStarted {
  PROTO_EXTENSIBLE_RECORD(PlayerStarted);
  PROTO_FIELD(1, MsgType, MessageType);
  PROTO_FIELD(2, std::string, RequestId);
  PROTO_FIELD(3, std::vector<BallAndLevel>, Balls);
  PROTO_FIELD(4, std::optional<PlayerProfile>, Profile);
};

// One report of a player's input.
struct PlayerControl {
  PROTO_EXTENSIBLE_RECORD(PlayerControl);
  PROTO_FIELD(1, MsgType, MessageType);
  PROTO_FIELD(101, std::string, TurnId);
  PROTO_FIELD(102, PlayerControlState, State);
  PROTO_FIELD(103, std::string, BallType);
  PROTO_FIELD(104, std::optional<Vector3>, Position);
  PROTO_FIELD(105, float, Angle);
  PROTO_FIELD(106, float, PowerPercent);
  PROTO_FIELD(107, float, PowerTime);
  PROTO_FIELD(108, float, TurnTime);
  PROTO_FIELD(109, bool, IsHorizontalMove);
  PROTO_FIELD(110, float, VerticalDistance);
  PROTO_FIELD(111, std::optional<Vector2>, FingerPosViewport);
  PROTO_FIELD(112, bool, IsFingerDown);
};

struct PlayerControlSet {
  PROTO_EXTENSIBLE_RECORD(PlayerControlSet);
  PROTO_FIELD(1, MsgType, MessageType);
  // Each entry is a complete PlayerControl with its own MessageType and TurnId, so the set itself
  // names no turn.
  PROTO_FIELD(101, std::vector<PlayerControl>, Set);
};

struct PlayerTurnResponse {
  PROTO_EXTENSIBLE_RECORD(PlayerTurnResponse);
  PROTO_FIELD(1, MsgType, MessageType);
  PROTO_FIELD(3, std::optional<Vector3>, BallPosition);
  PROTO_FIELD(4, std::optional<Vector3>, Velocity);
  PROTO_FIELD(5, std::optional<Vector3>, Torque);
  PROTO_FIELD(6, std::string, TurnId);
  PROTO_FIELD(7, bool, IsTimeout);
  // The type needs its namespace here because the field has the same name; unqualified, the name
  // would change its meaning within the struct.
  PROTO_FIELD(8, std::optional<NXBocce::BallAndLevel>, BallAndLevel);
  PROTO_FIELD(9, float, Angle);
  PROTO_FIELD(10, float, Intensity);
  PROTO_FIELD(11, float, PowerTime);
  PROTO_FIELD(12, float, AccuracyOffset);
};

// The world after a simulated throw.
struct SymulationResponse {
  PROTO_EXTENSIBLE_RECORD(SymulationResponse);
  PROTO_FIELD(1, MsgType, MessageType);
  PROTO_FIELD(2, std::string, RequestId);
  PROTO_FIELD(101, std::string, SymId);
  PROTO_FIELD(102, std::optional<WorldState>, World);
};

// The same result with only the reduced balls.
struct SymulationResponseZip {
  PROTO_EXTENSIBLE_RECORD(SymulationResponseZip);
  PROTO_FIELD(1, MsgType, MessageType);
  PROTO_FIELD(2, std::string, RequestId);
  PROTO_FIELD(101, std::string, SymId);
  // An entry has neither index nor owner, so only its place in this list can tell which ball it
  // describes. Leaving one out would shift all that follow.
  PROTO_FIELD(102, std::vector<BallZip>, balls);
};

struct ServerSymResponse {
  PROTO_EXTENSIBLE_RECORD(ServerSymResponse);
  // Tag 1 is a number here and not a kind, so this record must not be read as MessageBase. The
  // kind is inside Response.
  PROTO_FIELD(1, int64_t, Received);
  PROTO_FIELD(2, std::optional<SymulationResponse>, Response);
  PROTO_FIELD(3, std::string, PlayerId);
};

// The answer to a request.
struct RequestResponse {
  PROTO_EXTENSIBLE_RECORD(RequestResponse);
  PROTO_FIELD(1, MsgType, MessageType);
  // ErrorReason has no member for success, and an Error left unset reads as Unknown.
  PROTO_FIELD(101, MsgType, OrigMessageType);
  PROTO_FIELD(102, std::string, OrigRequestId);
  PROTO_FIELD(103, ErrorReason, Error);
};

struct PlayerExitedGame {
  PROTO_EXTENSIBLE_RECORD(PlayerExitedGame);
  PROTO_FIELD(1, MsgType, MessageType);
};

}  // namespace rivetta::NXBocce
