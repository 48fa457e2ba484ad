// Named positions that the server hands to an app, each a list of named values.
#pragma once

#include "messages/Record.h"

namespace rivetta::ProtoModels {

// Carries positions as lists of named values, each value filed under a type, index, group and
// platform. The set of positions comes with the server's time.
struct Position {
  struct PositionDataValue {
    PROTO_EXTENSIBLE_RECORD(PositionDataValue);
    PROTO_FIELD(1, std::string, name);
    PROTO_FIELD(2, std::string, value);
  };

  struct positionData {
    PROTO_EXTENSIBLE_RECORD(positionData);
    PROTO_FIELD(1, std::string, name);
    // A name and value pair in its own right, so an entry has two names: its own and the one in
    // here.
    PROTO_FIELD(2, std::optional<PositionDataValue>, value);
    PROTO_FIELD(3, std::string, type);
    // Text, not a number, so it compares as text: "10" sorts before "9".
    PROTO_FIELD(4, std::string, index);
    PROTO_FIELD(5, std::string, group);
    PROTO_FIELD(6, std::string, platform);
  };

  PROTO_EXTENSIBLE_RECORD(Position);
  PROTO_FIELD(1, std::string, position_id);
  PROTO_FIELD(2, std::vector<positionData>, data);
  PROTO_FIELD(3, std::string, app);
  PROTO_FIELD(4, std::string, name);
};

struct Positions {
  PROTO_EXTENSIBLE_RECORD(Positions);
  PROTO_FIELD(1, int64_t, serverTimeTimestamp);
  PROTO_FIELD(2, std::vector<Position>, position);
  PROTO_FIELD(3, std::string, pid);
};

}  // namespace rivetta::ProtoModels
