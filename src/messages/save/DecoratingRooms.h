// The inventory of decorating items, stored as "inventory.bytes".
#pragma once

#include "messages/Record.h"
#include "messages/shared/player/CollectableItemsModel.h"

namespace rivetta::ProtoModels {

struct DecoratingRoom {
  PROTO_RECORD(DecoratingRoom);
  PROTO_FIELD(1, std::optional<std::string>, name);
  PROTO_FIELD(2, std::vector<CollectableItemsModel::VarietyItem>, items);
};

struct DecoratingRooms {
  PROTO_RECORD(DecoratingRooms);
  PROTO_FIELD(1, std::vector<DecoratingRoom>, rooms);
};

}  // namespace rivetta::ProtoModels
