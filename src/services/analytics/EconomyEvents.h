// What the shop, the lives dialog and the rating prompt report to analytics, on the message bus.
#pragma once

#include <string>

#include "meta/lives/LivesPriceConfig.h"
#include "meta/offers/OffersDB.h"
#include "meta/store/InAppBackend.h"
#include "services/analytics/StageEvents.h"

namespace rivetta::Analytics {

struct LivesRefillBoughtEvent : EventBase {
  int livesBeforeRefill = 0;
  int livesAfterRefill = 0;
  LivesPriceConfig::PriceConfig config;
};

struct IAPEvent : EventBase {
  InAppBackend::PurchaseEventArguments purchaseArguments;
  const OffersDB::ProductDefinition* inAppObject = nullptr;
  std::string purchaseToken;
};

struct RateDialog : EventBase {
  int timesShown = 0;
  bool isLike = false;
  bool isGoingToRate = false;
};

}  // namespace rivetta::Analytics
