// The configuration and the state of a bocce match.
#pragma once

#include "messages/Record.h"
#include "messages/shared/bocce/Messages.h"
#include "messages/shared/bocce/World.h"

namespace rivetta::NXBocce {

// Holds a bocce match as data, from its settings to its result; the records themselves enforce no
// rules. MatchConfig and BocceConfig carry the settings, and BocceState is the root of a match in
// play, gathering the world, the players, the current turn and the simulation of a throw. The
// throw itself sits in SymulationState as the PlayerTurnResponse that Messages.h defines, next to
// a SymId, which the simulation responses there carry too. Each enum is paired with a LastMember
// overload that returns its highest member.
enum class CommandState {
  WaitingToStart,
  PlayerTurn,
  SymulationStart,
  CancelMatchError,
  MatchComplete,
};
// Must name the final enumerator. A state appended after MatchComplete, which is 4, would lie
// above the value returned here until this line is changed too.
constexpr auto LastMember(CommandState) { return CommandState::MatchComplete; }

enum class TurnStartReason { StartGame, Timeout, ThrownBall };
constexpr auto LastMember(TurnStartReason) { return TurnStartReason::ThrownBall; }

enum class WinReasonEnum {
  // The zero value, so a WinReason that was never set reads as a match not won.
  NotWon,
  PlayerWonByPoints,
  OtherPlayerDisconnect,
  OtherPlayerClientError,
  OtherPlayerTimeout,
};
constexpr auto LastMember(WinReasonEnum) { return WinReasonEnum::OtherPlayerTimeout; }

struct MatchConfig {
  PROTO_EXTENSIBLE_RECORD(MatchConfig);
  PROTO_FIELD(1, std::vector<std::string>, Players);
  PROTO_FIELD(2, int32_t, PointsToWin);
  PROTO_FIELD(3, int32_t, TurnDurationMillisec);
  PROTO_FIELD(4, int32_t, SymWaitAfterOneArrives);
  PROTO_FIELD(5, int32_t, MaxTurns);
  PROTO_FIELD(6, bool, RandomBallOrder);
  PROTO_FIELD(8, std::string, LeaderboardId);
  PROTO_FIELD(9, int32_t, LeaderboardScoreToAdd);
};

// Shares fields with MatchConfig, but not their tags.
struct BocceConfig {
  PROTO_EXTENSIBLE_RECORD(BocceConfig);
  // Bytes of one configuration must not be read as the other: tag 2 is PointsToWin in MatchConfig
  // but RandomBallOrder here, so a target of 7 points would land in the flag. Only LeaderboardId
  // and LeaderboardScoreToAdd have the same tags, 8 and 9, in both.
  PROTO_FIELD(1, int32_t, PointsToWin);
  PROTO_FIELD(2, bool, RandomBallOrder);
  PROTO_FIELD(3, int32_t, MaxTurns);
  PROTO_FIELD(8, std::string, LeaderboardId);
  PROTO_FIELD(9, int32_t, LeaderboardScoreToAdd);
};

struct PlayerState {
  PROTO_EXTENSIBLE_RECORD(PlayerState);
  PROTO_FIELD(1, std::string, PlayerId);
  PROTO_FIELD(2, bool, IsStarted);
  PROTO_FIELD(3, bool, IsDisconnected);
  PROTO_FIELD(4, int64_t, ConnectionChangeTime);
  PROTO_FIELD(5, int32_t, TurnsStarted);
  PROTO_FIELD(6, int32_t, PalinasThrown);
  PROTO_FIELD(7, int32_t, Score);
  PROTO_FIELD(8, int32_t, DisconnectCount);
  PROTO_FIELD(9, std::vector<BallAndLevel>, Balls);
};

struct TurnParams {
  PROTO_EXTENSIBLE_RECORD(TurnParams);
  PROTO_FIELD(1, std::string, Player);
  PROTO_FIELD(2, int64_t, StartTime);
  PROTO_FIELD(3, std::string, TurnId);
  PROTO_FIELD(4, int32_t, TurnDurationMillisec);
  PROTO_FIELD(5, TurnStartReason, StartReason);
  PROTO_FIELD(6, std::string, PreviousPlayer);
  PROTO_FIELD(7, std::optional<Vector3>, BallLookRotVect);
  PROTO_FIELD(8, int32_t, MaxTurns);
};

struct SymulationState {
  PROTO_EXTENSIBLE_RECORD(SymulationState);
  PROTO_FIELD(1, int64_t, StartTime);
  PROTO_FIELD(2, std::string, SymId);
  PROTO_FIELD(3, std::vector<std::string>, RespondedPlayers);
  PROTO_FIELD(4, std::optional<PlayerTurnResponse>, turnResponse);
};

// The whole match.
struct BocceState {
  PROTO_EXTENSIBLE_RECORD(BocceState);
  // Absent differs from empty: without a World nothing is known of the balls, while a WorldState
  // with empty lists says that there are none. Check World, Turn and Symulation before reading
  // through them.
  PROTO_FIELD(1, std::optional<WorldState>, World);
  PROTO_FIELD(2, CommandState, State);
  PROTO_FIELD(3, std::optional<TurnParams>, Turn);
  PROTO_FIELD(4, std::vector<PlayerState>, StartedPlayers);
  PROTO_FIELD(5, std::optional<SymulationState>, Symulation);
  PROTO_FIELD(6, int32_t, TurnNumber);
  PROTO_FIELD(7, int64_t, CreateTime);
  PROTO_FIELD(8, std::string, WinnerId);
  PROTO_FIELD(9, WinReasonEnum, WinReason);
  PROTO_FIELD(10, int32_t, Index);
  // PointsToWin and MaxTurns also stand in the configurations, and MaxTurns in TurnParams as well.
  // Nothing in the records keeps these copies equal.
  PROTO_FIELD(11, int32_t, PointsToWin);
  PROTO_FIELD(12, int32_t, MaxTurns);
};

}  // namespace rivetta::NXBocce
