// A number of boosters, on a big card. It has a look for each kind.
#pragma once

#include <vector>

#include "app/helpers/NXUtil.h"
#include "engine/scene/Component.h"
#include "meta/offers/OffersDB.h"

namespace rivetta {

class CurrencyPurchaseDialogPowerupItem : public Component {
 public:
  struct NamedVisualConfigs {
    NXMatch3::BoosterType type = NXMatch3::BoosterType::BombBooster;
    Handle<GameObject> visual;
    Handle<Label> label;
  };

  std::vector<NamedVisualConfigs> visualConfigs;

  void Init(const OffersDB::OfferConfig& entry) {
    for (const auto& [type, visual, label] : visualConfigs) {
      NXUtil::SetActive(visual, type == entry.boosterType);
      NXUtil::ChangeText(label, fmt::format("x {}", entry.count));
    }
  }
};

}  // namespace rivetta
