// An item in use, carried by the player save.
#pragma once

#include "messages/Record.h"

namespace rivetta::ProtoModels {

struct UsedItemProperty {
  PROTO_RECORD(UsedItemProperty);
  PROTO_FIELD(1, int32_t, type);
  PROTO_FIELD(2, std::optional<std::string>, activeId);
};

}  // namespace rivetta::ProtoModels
