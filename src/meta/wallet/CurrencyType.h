// The four currencies, and a price in one of them. Stars are not a fifth: they are whichever currency
// `ConfigBase::carPartsCurrencyType` names.
#pragma once

#include "engine/data/Fields.h"

namespace rivetta {

enum class CurrencyType { coins, nxdollars, diamonds, ruby };
RIVETTA_ENUM_NAMES(CurrencyType, coins, nxdollars, diamonds, ruby)

struct SingleCurrencyPrice {
  int cost = 0;
  CurrencyType currency = CurrencyType::coins;

  bool operator==(const SingleCurrencyPrice&) const = default;

  RIVETTA_FIELDS(currency, cost)
};

class Json;
class ReadContext;
// As any record, but a cost below zero is bad data: it would pay whoever pays it.
void ReadValue(const Json& json, SingleCurrencyPrice& price, const ReadContext& at);

}  // namespace rivetta
