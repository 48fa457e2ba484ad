// An amount of a currency, on a card. It has a look for each currency, and shows nothing for any other.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "meta/offers/OffersDB.h"

namespace rivetta {

class Image;
class Label;
struct Sprite;

class CurrencyPurchaseDialogEconomyItem : public Component {
 public:
  // The picture for amounts from `minAmount` up.
  struct Pile {
    int minAmount = 0;
    std::shared_ptr<const Sprite> sprite;
  };

  struct NamedVisualConfig {
    CurrencyType currency = CurrencyType::coins;
    Handle<GameObject> visual;
    Handle<Image> icon;
    std::vector<Handle<Label>> labels;
    std::vector<Pile> piles{};  // rising
  };

  std::vector<NamedVisualConfig> visualConfigs;

  void Init(const OffersDB::OfferConfig& entry);
};

// The amount alone.
class CurrencyPurchaseCurrencyItem : public Component {
 public:
  Handle<Label> label;

  void Init(const OffersDB::OfferConfig& entry);
};

}  // namespace rivetta
