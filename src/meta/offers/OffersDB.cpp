/*
 * Grants what a product holds, checks offer lines as they are read and finds products by their
 * identifier. `ConsumeProduct` runs both grants inside one exchange; each walks the same lines and
 * takes only its own kind.
 */
#include "meta/offers/OffersDB.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/data/Records.h"
#include "meta/inventory/PlayerInventory.h"
#include "meta/wallet/Exchange.h"
#include "services/storage/NXPlayerSettings.h"

namespace rivetta {

void OffersDB::ProductDefinition::ConsumeProduct() const {
  // No price is set, as the product is paid for with real money and the exchange only has to
  // grant.
  Exchange{.why = "an offer",
           .changes =
               [this] {
                 GrantCurrencies();
                 GrantBoosters();
               }}
      .Make();
}

void OffersDB::ProductDefinition::GrantCurrencies() const {
  WalletManager& wallet = NXPlayerSettings::instance().walletManager;
  for (const OfferConfig& line : offer.config) {
    if (line.usePrice) wallet.AddCurrency(line.price.currency, line.price.cost);
  }
}

void OffersDB::ProductDefinition::GrantBoosters() const {
  for (const OfferConfig& line : offer.config) {
    if (line.grantsBoosters()) PlayerInventory::instance().Add(line.boosterType, line.count);
  }
}

void ReadValue(const Json& json, OffersDB::OfferConfig& line, const ReadContext& at) {
  // Read into a copy that starts from the line's present values, and assigned only after the count
  // is checked.
  OffersDB::OfferConfig read = line;
  ReadFieldsOf(json, read, at);
  if (read.count < 0)
    at.Member("count").Fail(fmt::format("an offer cannot give below zero, as {} is", read.count));
  line = read;
}

const OffersDB::ProductDefinition* OffersDB::GetProduct(std::string_view productId) const {
  const auto found = std::ranges::find(products, productId, &ProductDefinition::productID);
  return found == products.end() ? nullptr : &*found;
}

}  // namespace rivetta
