#include "meta/gifts/Gift.h"

#include "app/config/ConfigBase.h"
#include "meta/inventory/PlayerInventory.h"
#include "meta/wallet/Exchange.h"
#include "services/storage/NXPlayerSettings.h"

namespace rivetta {

bool Gift::IsSameKind(const Gift& other) const {
  return giftType == other.giftType && (giftType != GiftType::Powerup || powerupType == other.powerupType) &&
         (giftType != GiftType::Booster || boosterType == other.boosterType);
}

void Gift::ConsumeGift() const {
  WalletManager& wallet = NXPlayerSettings::instance().walletManager;
  PlayerInventory& inventory = PlayerInventory::instance();
  switch (giftType) {
    case GiftType::Coins: return wallet.AddCurrency(CurrencyType::coins, amount);
    case GiftType::Powerup: return inventory.Add(powerupType, amount);
    case GiftType::Booster: return inventory.Add(boosterType, amount);
    case GiftType::Energy:
      return inventory.BuyTimedItem(PlayerInventory::Item::FreeEnergyLimited, duration());
    case GiftType::Stars: return wallet.AddCurrency(ConfigBase::instance().carPartsCurrencyType(), amount);
  }
}

void GiftsDefinition::ConsumeGift() const {
  Exchange{.why = "gifts",
           .changes =
               [this] {
                 for (const Gift& gift : gifts) gift.ConsumeGift();
               }}
      .Make();
}

}  // namespace rivetta
