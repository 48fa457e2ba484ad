// One completed store purchase, kept inside the player save so that a receipt is never granted twice.
#pragma once

#include "messages/Record.h"

namespace rivetta::ProtoModels {

struct InAppPurchaseDAO {
  PROTO_RECORD(InAppPurchaseDAO);
  PROTO_FIELD(1, int32_t, coins);
  PROTO_FIELD(2, bool, purchasedSomething);
  PROTO_FIELD(3, std::optional<std::string>, productId);
  PROTO_FIELD(4, int64_t, timeUtc);                     // in ticks
  PROTO_FIELD(5, std::optional<std::string>, receipt);  // the store's purchase token
  PROTO_FIELD(6, std::optional<std::string>, tag);
};

}  // namespace rivetta::ProtoModels
