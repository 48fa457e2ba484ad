/*
 * Reads a price from JSON and reports a negative cost as an error at its own field; zero is
 * allowed.
 */
#include "meta/wallet/CurrencyType.h"

#include <fmt/core.h>

#include "engine/data/Records.h"

namespace rivetta {

void ReadValue(const Json& json, SingleCurrencyPrice& price, const ReadContext& at) {
  // Reading goes into a copy, so price is assigned only after the check.
  SingleCurrencyPrice read = price;
  ReadFieldsOf(json, read, at);
  if (read.cost < 0) at.Member("cost").Fail(fmt::format("a price cannot be below zero, as {} is", read.cost));
  price = read;
}

}  // namespace rivetta
