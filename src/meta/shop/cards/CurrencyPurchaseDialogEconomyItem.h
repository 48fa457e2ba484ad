// An amount of a currency, on a card. It has a look for each currency, and shows nothing for any other.
#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "meta/offers/OffersDB.h"

namespace rivetta {

class Image;
class Label;
struct Sprite;

// The look of one currency: its icon, and the labels that read the amount.
class CurrencyPurchaseDialogEconomyVisualConfig : public Component {
 public:
  Handle<Image> icon;
  std::vector<Handle<Label>> labels;

  void SetLabel(std::string_view text) const;
};

class CurrencyPurchaseDialogEconomyItem : public Component {
 public:
  // The picture for amounts from `minAmount` up.
  struct Pile {
    int minAmount = 0;
    std::shared_ptr<const Sprite> sprite;
  };

  struct NamedVisualConfig {
    Handle<CurrencyPurchaseDialogEconomyVisualConfig> visualConfig;
    CurrencyType currency = CurrencyType::coins;
    std::vector<Pile> piles{};  // rising

    bool IsMatching(const OffersDB::OfferConfig& entry) const { return entry.price.currency == currency; }
    void SetLabel(std::string_view text) const;
    void SetActive(bool flag) const;
  };

  std::vector<NamedVisualConfig> visualConfigs;

  void Init(const OffersDB::OfferConfig& entry) { ShowAmount(visualConfigs, entry); }
  // Shows the look of the entry's currency with its amount, and hides the others.
  static void ShowAmount(std::span<const NamedVisualConfig> visualConfigs,
                         const OffersDB::OfferConfig& entry);
};

class CurrencyPurchaseCurrencyVisualConfig : public Component {
 public:
  Handle<Label> label;
};

// The amount alone.
class CurrencyPurchaseCurrencyItem : public Component {
 public:
  Handle<CurrencyPurchaseCurrencyVisualConfig> visualConfig;

  void Init(const OffersDB::OfferConfig& entry);
};

}  // namespace rivetta
