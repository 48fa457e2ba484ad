// The player's loot crate spaces and the progress towards the next crates. Carried by the player save.
#pragma once

#include "messages/Record.h"

namespace rivetta::ProtoModels {

// Keeps the crates the player holds, how far each is in opening, and the counters that build up
// towards later ones. An opening is stored as a start time and flags with no time left, so a
// reader has to work that out from a clock. The speed setting belongs to the whole model, not to
// one space.
struct LootCratesModel {
  // The values are 0, 1 and 2, not the factors in the names: times4 is 2, so a cast doesn't give
  // the multiplier.
  enum class LootboxSpeedType { def, times2, times4 };
  // Names the highest enumerator, so one added after times4 has to be returned here instead.
  friend constexpr auto LastMember(LootboxSpeedType) { return LootboxSpeedType::times4; }

  struct LootSpace {
    PROTO_RECORD(LootSpace);
    PROTO_FIELD(1, bool, isOccupied);
    PROTO_FIELD(2, int32_t, boxType);
    PROTO_FIELD(3, int64_t, timeWhenStartedOpening);
    PROTO_FIELD(4, bool, isOpening);
    PROTO_FIELD(5, int32_t, subtype);
    PROTO_FIELD(6, int32_t, season);
    PROTO_FIELD(7, bool, isOpened);
    // Held by each space, so two spaces can differ in which clock they follow.
    PROTO_FIELD(8, bool, useServerTime);
  };

  struct LootBoxProgress {
    PROTO_RECORD(LootBoxProgress);
    PROTO_FIELD(1, int32_t, boxType);
    PROTO_FIELD(2, int32_t, subtype);
    PROTO_FIELD(3, float, cumulativeNewChance);
    PROTO_FIELD(4, float, rareCardsSubcount);
    PROTO_FIELD(5, float, epicCardsSubcount);
    PROTO_FIELD(6, int32_t, season);
    PROTO_FIELD(7, int32_t, numTimesGiven);
  };

  PROTO_RECORD(LootCratesModel);
  PROTO_FIELD(1, std::vector<LootSpace>, lootSpaces);
  PROTO_FIELD(2, int32_t, additionalNumberOfSpaces);
  PROTO_FIELD(3, int64_t, lastTimeWhenFreeBoxGiven);
  PROTO_FIELD(4, int32_t, numberOFBoxesGiven);
  PROTO_FIELD(5, int32_t, progressBoxProgress);
  PROTO_FIELD(6, int32_t, maxMultiplayerSeasonReached);
  PROTO_FIELD(7, int64_t, lastTimeWhenProgressBoxBecameAvailable);
  PROTO_FIELD(8, int32_t, progressBoxesOpenedLast24Hours);
  PROTO_FIELD(9, LootboxSpeedType, speedType);
  // Shares its element type with the list below, but the two are separate fields with separate
  // counts.
  PROTO_FIELD(10, std::vector<LootBoxProgress>, progressList);
  PROTO_FIELD(11, std::vector<LootBoxProgress>, boxTypeProgressList);
};

}  // namespace rivetta::ProtoModels
