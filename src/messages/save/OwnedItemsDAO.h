// The items that the player owns and has used, stored as "playerInventory.bytes". Time stamps count
// 100-nanosecond ticks since 1 January 0001.
#pragma once

#include "messages/Record.h"

namespace rivetta::ProtoModels {

struct OwnedItemDAO {
  PROTO_RECORD(OwnedItemDAO);
  PROTO_FIELD(1, std::optional<std::string>, name);
  PROTO_FIELD(2, int64_t, purchaseTime);  // local time; this and the next three serve timed items
  PROTO_FIELD(3, int64_t, lastCheckTime);
  PROTO_FIELD(4, int64_t, timeLeft);
  PROTO_FIELD(5, int64_t, totalDuration);
  PROTO_FIELD(6, int64_t, count);
};

struct UsedItemDAO {
  PROTO_RECORD(UsedItemDAO);
  PROTO_FIELD(1, std::optional<std::string>, name);
  PROTO_FIELD(2, int64_t, purchaseTime);
  PROTO_FIELD(3, int64_t, lastCheckTime);
  PROTO_FIELD(4, int64_t, timeLeft);
  PROTO_FIELD(5, int64_t, totalDuration);
  PROTO_FIELD(6, int64_t, count);  // times used
};

struct OwnedItemsDAO {
  PROTO_RECORD(OwnedItemsDAO);
  PROTO_FIELD(1, std::vector<OwnedItemDAO>, ownedItems);
  PROTO_FIELD(2, std::vector<UsedItemDAO>, usedItems);
};

}  // namespace rivetta::ProtoModels
