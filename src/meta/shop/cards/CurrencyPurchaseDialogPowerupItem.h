// A number of boosters, on a big card. It has a look for each kind.
#pragma once

#include <string_view>
#include <vector>

#include "app/helpers/NXUtil.h"
#include "engine/scene/Component.h"
#include "meta/offers/OffersDB.h"

namespace rivetta {

// Shows one line of an offer as a number of boosters. The item holds a list of looks, each tied to
// a booster type; Init compares every look with the line, shows those that match and hides the
// rest.
class Image;

class CurrencyPurchaseDialogPowerupVisualConfig : public Component {
 public:
  Handle<Label> label;
  Handle<Image> image;

  void SetLabel(std::string_view text) const { NXUtil::ChangeText(label, text); }
};

class CurrencyPurchaseDialogPowerupItem : public Component {
 public:
  struct NamedVisualConfigs {
    Handle<CurrencyPurchaseDialogPowerupVisualConfig> visualConfig;
    NXMatch3::BoosterType type = NXMatch3::BoosterType::BombBooster;

    bool IsMatching(const OffersDB::OfferConfig& entry) const { return entry.boosterType == type; }
    void SetLabel(std::string_view text) const {
      if (visualConfig) visualConfig->SetLabel(text);
    }
    void SetActive(bool flag) const { NXUtil::SetActive(visualConfig, flag); }
  };

  std::vector<NamedVisualConfigs> visualConfigs;

  void Init(const OffersDB::OfferConfig& entry) {
    for (const NamedVisualConfigs& config : visualConfigs) {
      const bool isMatching = config.IsMatching(entry);
      // Only a look about to be shown gets its text, so a count of 3 reads "x 3" there. A type
      // that no look carries leaves them all hidden, and two looks of one type would both show.
      if (isMatching) config.SetLabel(fmt::format("x {}", entry.count));
      config.SetActive(isMatching);
    }
  }
};

}  // namespace rivetta
