// Tournaments, the medals won in them and a career made of them.
#pragma once

#include "messages/Record.h"
#include "messages/shared/career/League.h"

namespace rivetta::ProtoModels {

// Stores results at three levels: a career made of seasons and events, a single tournament in
// progress, and the medals won by type. In the career, NamedEventPerformance serves both the list
// of named results and the events of the active interval. TournamentDAO and ScoreDAO each carry a
// tournamentType number, the only field they have in common.
struct TournamentCareerDAO {
  struct GenericEventStats {
    PROTO_RECORD(GenericEventStats);
    PROTO_FIELD(1, int32_t, eventId);
    PROTO_FIELD(2, int32_t, timesPlayed);
    PROTO_FIELD(3, int32_t, numberOfWins);
    // Stored separately from timesPlayed and numberOfWins, and nothing here makes the three add
    // up; code that counts a result must update each of them.
    PROTO_FIELD(4, int32_t, numberOfLosses);
  };

  struct NamedEventPerformance {
    PROTO_RECORD(NamedEventPerformance);
    PROTO_FIELD(1, int32_t, namedEventId);
    PROTO_FIELD(2, int32_t, score);
  };

  struct ActiveSeasonInterval {
    struct ActiveEvent {
      PROTO_RECORD(ActiveEvent);
      // A record of its own, not a reference into namedTournamentPerformances: a score changed
      // here does not change there.
      PROTO_FIELD(1, std::optional<NamedEventPerformance>, eventInfo);
      PROTO_FIELD(2, bool, isStarted);
      PROTO_FIELD(3, bool, isFinished);
      PROTO_FIELD(4, int32_t, stageIndex);
    };

    PROTO_RECORD(ActiveSeasonInterval);
    PROTO_FIELD(1, int32_t, seasonId);
    PROTO_FIELD(2, int32_t, seasonIntervalId);
    PROTO_FIELD(3, std::vector<ActiveEvent>, currentEvents);
  };

  PROTO_RECORD(TournamentCareerDAO);
  PROTO_FIELD(1, std::vector<GenericEventStats>, genericTournamentStats);
  PROTO_FIELD(2, std::vector<NamedEventPerformance>, namedTournamentPerformances);
  // Absent when no interval is active, so check it before reading currentEvents.
  PROTO_FIELD(3, std::optional<ActiveSeasonInterval>, activeSeasonInterval);
};

struct TournamentDAO {
  PROTO_RECORD(TournamentDAO);
  // The whole table is stored by value, with human and computer members told apart by isHuman.
  PROTO_FIELD(1, std::vector<LeagueMemberDAO>, participants);
  PROTO_FIELD(2, int32_t, machesPlayed);
  PROTO_FIELD(3, int32_t, tournamentType);
  PROTO_FIELD(4, std::optional<std::string>, stage);
  PROTO_FIELD(5, std::optional<std::string>, semiName);
  PROTO_FIELD(6, std::optional<std::string>, quarterName);
  PROTO_FIELD(7, std::optional<std::string>, tirdPlaceName);
  PROTO_FIELD(8, std::optional<std::string>, finalsName);
  PROTO_FIELD(9, std::optional<std::string>, buttonName);
};

// The medals won in one type of tournament.
struct ScoreDAO {
  PROTO_RECORD(ScoreDAO);
  PROTO_FIELD(1, int32_t, tournamentType);
  PROTO_FIELD(2, int32_t, gold);
  PROTO_FIELD(3, int32_t, silver);
  PROTO_FIELD(4, int32_t, bronze);
};

struct TournamentScoreDAO {
  PROTO_RECORD(TournamentScoreDAO);
  // Despite the name, these are medal counts, one entry for each tournament type, and not
  // competitors. Nothing here prevents two entries of the same type.
  PROTO_FIELD(1, std::vector<ScoreDAO>, participants);
};

}  // namespace rivetta::ProtoModels
