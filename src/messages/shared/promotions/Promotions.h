// A list of promotions, which declare no fields.
#pragma once

#include "messages/Record.h"

namespace rivetta::ProtoModels {

struct Promotions {
  struct Promotion {
    PROTO_RECORD(Promotion);
  };

  PROTO_RECORD(Promotions);
  PROTO_FIELD(1, std::vector<Promotion>, promotions);
};

}  // namespace rivetta::ProtoModels
