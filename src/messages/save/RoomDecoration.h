// Progress in decorating rooms and restoring cars, stored as "r.bytes". Owners find entries by name;
// the record neither sorts the names nor checks that they are unique.
#pragma once

#include "messages/Record.h"

namespace rivetta::ProtoModels {

struct RoomDecoration {
  // An object of a room, or a part of a car.
  struct VisualObject {
    PROTO_RECORD(VisualObject);
    PROTO_FIELD(1, std::optional<std::string>, name);
    PROTO_FIELD(2, bool, isOwned);
    PROTO_FIELD(3, int32_t, selectedVariationIndex);
  };

  // Alternatives that are chosen together.
  struct VariantGroup {
    // Cars keep a chosen colour here.
    struct Property {
      PROTO_RECORD(Property);
      PROTO_FIELD(1, std::optional<std::string>, name);
      PROTO_FIELD(2, int32_t, index);  // of the chosen preset
      PROTO_FIELD(3, float, f1);       // red
      PROTO_FIELD(4, float, f2);       // green
      PROTO_FIELD(5, float, f3);       // blue
      PROTO_FIELD(6, float, f4);       // alpha
    };

    PROTO_RECORD(VariantGroup);
    PROTO_FIELD(1, std::optional<std::string>, name);
    PROTO_FIELD(2, int32_t, selectedVariationIndex);
    PROTO_FIELD(3, std::vector<Property>, properties);
  };

  // A room or a car.
  struct Room {
    PROTO_RECORD(Room);
    PROTO_FIELD(1, std::optional<std::string>, name);
    PROTO_FIELD(2, bool, isPassed);
    PROTO_FIELD(3, std::vector<VisualObject>, visualObjects);
    PROTO_FIELD(4, std::vector<VariantGroup>, variantGroups);
    PROTO_FIELD(5, bool, isIntroShown);
  };

  PROTO_RECORD(RoomDecoration);
  PROTO_FIELD(1, std::vector<Room>, rooms);
  PROTO_FIELD(2, int32_t, selectedRoomIndex);  // shared by the car list and the room list
};

}  // namespace rivetta::ProtoModels
