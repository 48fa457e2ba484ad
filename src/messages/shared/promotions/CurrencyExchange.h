// An amount in a named currency.
#pragma once

#include "messages/Record.h"

namespace rivetta::ProtoModels {

struct CurrencyExchange {
  PROTO_EXTENSIBLE_RECORD(CurrencyExchange);
  PROTO_FIELD(1, std::optional<std::string>, currency);
  PROTO_REQUIRED_FIELD(2, double, amount);
};

}  // namespace rivetta::ProtoModels
