// How far a shot's aim spreads, by the length of the shot.
#pragma once

#include "messages/Record.h"

namespace rivetta::ProtoModels::Snooker {

// Builds up from plain ranges to points to a span of shot lengths, and holds one such span for
// general use and one for the top view.
struct SpreadDefinition {
  // Also used by ConnectionTry in RoomConnection.h for a waiting time, so a change here reaches
  // beyond aiming.
  struct FloatRange {
    PROTO_EXTENSIBLE_RECORD(FloatRange);
    PROTO_FIELD(1, float, min);
    PROTO_FIELD(2, float, max);
  };

  struct RangedPoint {
    PROTO_EXTENSIBLE_RECORD(RangedPoint);
    PROTO_FIELD(1, std::optional<FloatRange>, value);
    PROTO_FIELD(2, std::optional<FloatRange>, range);
  };

  // The values at one end of a range of lengths.
  struct SpreadRangePoint {
    PROTO_EXTENSIBLE_RECORD(SpreadRangePoint);
    PROTO_FIELD(1, std::optional<RangedPoint>, spread);
    PROTO_FIELD(2, std::optional<RangedPoint>, alphaTop);
    PROTO_FIELD(3, std::optional<RangedPoint>, alphaBottom);
  };

  // Here min and max are whole points, each with a spread and two alphas, while lengthRange gives
  // the lengths they belong to.
  struct LengthSpreadRange {
    PROTO_EXTENSIBLE_RECORD(LengthSpreadRange);
    PROTO_FIELD(1, std::optional<SpreadRangePoint>, min);
    PROTO_FIELD(2, std::optional<SpreadRangePoint>, max);
    PROTO_FIELD(3, int32_t, spreadType);
    PROTO_FIELD(4, std::optional<FloatRange>, lengthRange);
  };

  PROTO_EXTENSIBLE_RECORD(SpreadDefinition);
  PROTO_FIELD(1, bool, useInTopView);
  PROTO_FIELD(2, bool, useInBottomView);
  PROTO_FIELD(3, std::optional<LengthSpreadRange>, spreadRange);
  // Separate from the optional below, so a range can be present and yet switched off.
  PROTO_FIELD(4, bool, useTopSpreadRange);
  PROTO_FIELD(5, std::optional<LengthSpreadRange>, topSpreadRange);
};

}  // namespace rivetta::ProtoModels::Snooker
