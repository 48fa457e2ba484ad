// What the shop, the dialogs and the rooms report to analytics. The events hold plain values, so that
// analytics knows none of those screens.
//
//   Analytics::RateDialog(timesShown, isLike, isGoingToRate).Send();
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "meta/offers/MovesOffer.h"
#include "meta/wallet/CurrencyType.h"
#include "services/analytics/StageEvents.h"

namespace rivetta::Analytics {

struct MovesBoughtEvent : StageEvent {
  MovesBoughtEvent(MovesOffer bought, std::shared_ptr<NXMatch3::StageState> state)
      : StageEvent(std::move(state)), offer(std::move(bought)) {}

  MovesOffer offer;
};

struct LivesRefillBoughtEvent : EventBase {
  LivesRefillBoughtEvent(int before, int after, SingleCurrencyPrice paid)
      : livesBeforeRefill(before), livesAfterRefill(after), price(paid) {}

  int livesBeforeRefill;
  int livesAfterRefill;
  SingleCurrencyPrice price;  // of all the lives in between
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
  IAPEvent(std::optional<std::string> product, std::string token)
      : productID(std::move(product)), purchaseToken(std::move(token)) {}

  std::optional<std::string> productID;  // none for a product that the catalogue lacks
  std::string purchaseToken;
};

struct RateDialog : EventBase {
  RateDialog(int shown, bool likes, bool rates) : timesShown(shown), isLike(likes), isGoingToRate(rates) {}

  int timesShown;
  bool isLike;
  bool isGoingToRate;
};

}  // namespace rivetta::Analytics
