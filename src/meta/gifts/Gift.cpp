/*
 * Compares gifts, grants them to the wallet or the inventory, and checks them as they are read
 * from data. A list is granted by running each gift's own `ConsumeGift` inside one `Exchange`.
 */
#include "meta/gifts/Gift.h"

#include <fmt/core.h>

#include "app/config/ConfigBase.h"
#include "engine/data/Records.h"
#include "meta/inventory/PlayerInventory.h"
#include "meta/wallet/Exchange.h"
#include "services/storage/NXPlayerSettings.h"

namespace rivetta {

// Fields that the gift type does not use are ignored: two coin gifts match even if their
// `powerupType` differs.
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
      // Energy is measured by `hours`; its `amount` plays no part.
      return inventory.BuyTimedItem(PlayerInventory::Item::FreeEnergyLimited, duration());
    case GiftType::Stars: return wallet.AddCurrency(ConfigBase::instance().carPartsCurrencyType(), amount);
  }
}

void ReadValue(const Json& json, Gift& gift, const ReadContext& at) {
  // A copy is filled and checked, then assigned last, so an exception on the way leaves `gift` as
  // it was.
  Gift read = gift;
  ReadFieldsOf(json, read, at);
  for (const auto& [field, amount] : {std::pair{"amount", read.amount}, {"hours", read.hours}}) {
    if (amount < 0) at.Member(field).Fail(fmt::format("a gift cannot be below zero, as {} is", amount));
  }
  gift = read;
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
