// The products that the store sells for real money, in the shop's order, and what each one grants.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/singletons/AssetSingleton.h"
#include "engine/data/Fields.h"
#include "match3/model/level/BoosterConfig.h"
#include "meta/wallet/CurrencyType.h"

namespace rivetta {

class OffersDB : public AssetSingleton<OffersDB> {
 public:
  // One line of an offer. With both flags set it grants only the currency.
  struct OfferConfig {
    bool useBoosterType = false;
    NXMatch3::BoosterType boosterType = NXMatch3::BoosterType::BombBooster;
    int count = 0;
    bool usePrice = false;
    SingleCurrencyPrice price{};
    RIVETTA_FIELDS(useBoosterType, boosterType, count, usePrice, price)

    bool grantsBoosters() const { return useBoosterType && !usePrice; }
  };

  struct OfferDefinition {
    std::string name;
    std::vector<OfferConfig> config;
    RIVETTA_FIELDS(name, config)

    bool isNamedOffer() const { return !name.empty(); }
  };

  struct ProductDefinition {
    enum class ProductType { Consumable, Permanent };

    std::string editorName;
    OfferDefinition offer;
    std::string productID;
    std::string productID_IOS;
    ProductType productType = ProductType::Consumable;
    std::string mocupPrice;  // shown in developer mode
    bool active = false;
    RIVETTA_FIELDS(editorName, offer, productID, productID_IOS, productType, mocupPrice, active)

    const std::string& productIdentifier() const { return productID; }
    bool isConsumable() const { return productType == ProductType::Consumable; }
    // Grants the offer, whose two halves are kept in different files, in one exchange.
    void ConsumeProduct() const;
    void GrantCurrencies() const;
    void GrantBoosters() const;
  };

  std::string base64EncodedPublicKey;
  std::vector<ProductDefinition> products;
  RIVETTA_FIELDS(base64EncodedPublicKey, products)

  // Active or not; null for an unknown one.
  const ProductDefinition* GetProduct(std::string_view productId) const;
};

RIVETTA_ENUM_NAMES(OffersDB::ProductDefinition::ProductType, Consumable, Permanent)

class Json;
class ReadContext;
// As any record, but a count below zero is bad data: it would take from whoever buys it.
void ReadValue(const Json& json, OffersDB::OfferConfig& line, const ReadContext& at);

}  // namespace rivetta
