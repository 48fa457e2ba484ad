#include "meta/wallet/CurrencyType.h"

#include <fmt/core.h>

#include "engine/data/Records.h"

namespace rivetta {

void ReadValue(const Json& json, SingleCurrencyPrice& price, const ReadContext& at) {
  SingleCurrencyPrice read = price;
  read.VisitFields([&](std::string_view names, auto&... fields) {
    detail::ReadFields(json, names, {detail::FieldReader(&fields)...}, at);
  });
  if (read.cost < 0) at.Member("cost").Fail(fmt::format("a price cannot be below zero, as {} is", read.cost));
  price = read;
}

}  // namespace rivetta
