// What the shop, the dialogs and the rooms report to analytics. The events hold plain values, so that
// analytics knows none of those screens.
//
//   Analytics::RateDialog(timesShown, isLike, isGoingToRate).Send();
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "meta/lives/LivesPriceConfig.h"
#include "meta/offers/MovesOffer.h"
#include "meta/offers/OffersDB.h"
#include "meta/store/InAppBackend.h"
#include "meta/wallet/CurrencyType.h"
#include "services/analytics/StageEvents.h"

namespace rivetta::Analytics {

struct MovesBoughtEvent : StageEvent {
  MovesBoughtEvent(MovesOffer bought, std::shared_ptr<NXMatch3::StageState> state)
      : StageEvent(std::move(state)), offer(std::move(bought)) {}

  MovesOffer offer;
};

struct LivesRefillBoughtEvent : EventBase {
  LivesRefillBoughtEvent(int before, int after, LivesPriceConfig::PriceConfig prices)
      : livesBeforeRefill(before), livesAfterRefill(after), config(prices) {}

  int livesBeforeRefill;
  int livesAfterRefill;
  LivesPriceConfig::PriceConfig config;  // what each life in between cost
};

struct RoomItem {
  std::string roomName;
  std::string displayName;
  std::string variationName;
};

struct RoomItemBoughtEvent : EventBase {
  RoomItemBoughtEvent(RoomItem bought, SingleCurrencyPrice paid, int owned)
      : item(std::move(bought)), price(paid), numberOfItemsOwned(owned) {}

  RoomItem item;
  SingleCurrencyPrice price;
  int numberOfItemsOwned;
};

struct RoomItemChangedEvent : EventBase {
  explicit RoomItemChangedEvent(RoomItem changed) : item(std::move(changed)) {}

  RoomItem item;
};

// A new, successful purchase in the store.
struct IAPEvent : EventBase {
  IAPEvent(InAppBackend::PurchaseEventArguments arguments, const OffersDB::ProductDefinition* product,
           std::string token)
      : purchaseArguments(std::move(arguments)), inAppObject(product), purchaseToken(std::move(token)) {}

  InAppBackend::PurchaseEventArguments purchaseArguments;
  const OffersDB::ProductDefinition* inAppObject;  // none for a product that the catalogue lacks
  std::string purchaseToken;
};

struct RateDialog : EventBase {
  RateDialog(int shown, bool likes, bool rates) : timesShown(shown), isLike(likes), isGoingToRate(rates) {}

  int timesShown;
  bool isLike;
  bool isGoingToRate;
};

}  // namespace rivetta::Analytics
