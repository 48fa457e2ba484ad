// The backend's competitions and their leaderboards.
#pragma once

#include "messages/Record.h"

namespace rivetta::ProtoModels {

// The competition that is running.
struct CompetitionMessage {
  PROTO_EXTENSIBLE_RECORD(CompetitionMessage);
  // Required, so index 0 still goes out, as bytes 08 00. In the leaderboard records below, the
  // same index 0 leaves no bytes.
  PROTO_REQUIRED_FIELD(1, int32_t, competitionIndex);
  // Tag 2 has no field here; if it arrives, it is kept among the unknown fields.
  PROTO_REQUIRED_FIELD(3, int64_t, compEndTimestamp);
};

// A competition's leaderboards.
struct Lead {
  struct Leaderboard {
    // One player's line.
    struct Ranking {
      PROTO_EXTENSIBLE_RECORD(Ranking);
      PROTO_FIELD(1, std::string, name);
      PROTO_FIELD(2, std::string, playerId);
      // Text to the codec, which writes "0" but leaves out an empty string.
      PROTO_FIELD(3, std::string, stars);
      PROTO_FIELD(4, std::string, country);
      PROTO_FIELD(5, std::string, score);
      PROTO_FIELD(6, int32_t, leaderboardIndex);
      PROTO_FIELD(7, std::string, imageUrl);
      PROTO_FIELD(8, std::string, score2);
      PROTO_FIELD(9, std::string, scoreComposit);
      PROTO_FIELD(10, std::string, replayId);
      PROTO_FIELD(11, std::string, replayLikes);
      // Tag 20 takes a two-byte header, A2 01, where tags up to 15 need one byte. Tags 12 to 19
      // have no field here.
      PROTO_FIELD(20, std::string, rank2);
    };

    // The prize for a band of ranks.
    struct Prize {
      PROTO_EXTENSIBLE_RECORD(Prize);
      PROTO_FIELD(1, int32_t, prize_rank);
      PROTO_FIELD(2, int32_t, prize_cash);
      PROTO_FIELD(3, int32_t, prize_coins);
      PROTO_FIELD(4, std::string, name);
      // Zero is not written, so a bound of 0 and a missing bound read back alike.
      PROTO_FIELD(5, int32_t, min_rank);
      PROTO_FIELD(6, int32_t, max_rank);
      PROTO_FIELD(7, std::string, min_rank_value_type);
      PROTO_FIELD(8, std::string, max_rank_value_type);
      PROTO_FIELD(9, int32_t, prize_group_id);
      PROTO_FIELD(10, std::string, rewards);
    };

    PROTO_EXTENSIBLE_RECORD(Leaderboard);
    PROTO_FIELD(1, std::string, name);
    PROTO_FIELD(2, std::vector<Ranking>, rankings);
    // A copy of its own, not a reference into `rankings`. A player with every field at its default
    // is still written, as 1A 00, and so stays distinct from no player.
    PROTO_FIELD(3, std::optional<Ranking>, player);
    PROTO_FIELD(4, std::vector<Prize>, prizes);
    PROTO_FIELD(5, std::optional<Prize>, winnings);
    PROTO_FIELD(6, int32_t, totalInLead);
  };

  // A leaderboard cut into named ranges of ranks.
  struct SegmentedLeaderboard {
    struct RankRange {
      // Travels only on its own; `prizes` below is of another type.
      struct Prizes {
        PROTO_EXTENSIBLE_RECORD(Prizes);
        PROTO_FIELD(1, int32_t, gets_coins);
        PROTO_FIELD(2, int32_t, gest_cash);
      };

      PROTO_EXTENSIBLE_RECORD(RankRange);
      PROTO_FIELD(1, std::string, name);
      // One prize in spite of the plural; a second one in the input merges into the first.
      PROTO_FIELD(2, std::optional<Leaderboard::Prize>, prizes);
      // Shares its element type with Leaderboard, so a field added to Ranking travels here as
      // well.
      PROTO_FIELD(3, std::vector<Leaderboard::Ranking>, players);
    };

    PROTO_EXTENSIBLE_RECORD(SegmentedLeaderboard);
    PROTO_FIELD(1, std::string, name);
    PROTO_FIELD(2, int32_t, priority);
    PROTO_FIELD(3, std::vector<RankRange>, rankRange);
    PROTO_FIELD(4, std::optional<Leaderboard::Ranking>, player);
    PROTO_FIELD(5, std::optional<Leaderboard::Prize>, winnings);
    PROTO_FIELD(6, int32_t, totalInLead);
  };

  PROTO_EXTENSIBLE_RECORD(Lead);
  PROTO_FIELD(1, int32_t, competitionIndex);
  PROTO_FIELD(2, std::vector<Leaderboard>, leaderboards);
  PROTO_FIELD(3, int64_t, compEndTimestamp);
};

// A competition's segmented and plain leaderboards together.
struct CombinationLeads {
  PROTO_EXTENSIBLE_RECORD(CombinationLeads);
  PROTO_FIELD(1, int32_t, competitionIndex);
  // Tag 2 carries plain leaderboards in Lead but segmented ones here, so the bytes of one must not
  // be read as the other.
  PROTO_FIELD(2, std::vector<Lead::SegmentedLeaderboard>, segmentedLeaderboards);
  PROTO_FIELD(3, std::vector<Lead::Leaderboard>, nonSegmentedLeaderboards);
  PROTO_FIELD(4, int64_t, compEndTimestamp);
};

// The same for an event.
struct EventLeads {
  PROTO_EXTENSIBLE_RECORD(EventLeads);
  PROTO_FIELD(1, int32_t, competitionIndex);
  // Tags 2 and 3 are timestamps here and lists in CombinationLeads, so the two records are not
  // interchangeable on the wire.
  PROTO_FIELD(2, int64_t, endTimestamp);
  PROTO_FIELD(3, int64_t, startTimestamp);
  PROTO_FIELD(4, std::vector<Lead::SegmentedLeaderboard>, segmentedLeaderboards);
  PROTO_FIELD(5, std::vector<Lead::Leaderboard>, nonSegmentedLeaderboards);
  PROTO_FIELD(6, std::string, eventId);
};

}  // namespace rivetta::ProtoModels
