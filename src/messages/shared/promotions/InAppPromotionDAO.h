// What a client remembers about each in-app promotion.
#pragma once

#include "messages/Record.h"
#include "messages/shared/promotions/InAppPromotionDB.h"

namespace rivetta::ProtoModels::Snooker {

// Keeps a client's history with each promotion, next to the A/B buckets it was put in. A
// PromotionPersistentObject joins an id to its times and counters and may hold the catalogue entry
// itself, while the refresh time covers the whole record.
struct InAppPromotionDAO {
  struct PromotionPersistentObject {
    PROTO_EXTENSIBLE_RECORD(PromotionPersistentObject);
    PROTO_FIELD(1, std::string, promotionID);
    // Tags go from 1 to 3. The number identifies the field, so closing the gap would misread
    // stored data.
    PROTO_FIELD(3, int64_t, ticksWhenFirstSeen);
    PROTO_FIELD(4, bool, isSeen);
    // Stored by value, which needs the full type from the include. It may be absent while the
    // counters remain.
    PROTO_FIELD(5, std::optional<InAppPromotionDB::InAppPromotion>, promotionObject);
    PROTO_FIELD(6, bool, isCurrentlyOnServer);
    PROTO_FIELD(7, int64_t, timestampWhenGotData);
    PROTO_FIELD(8, int64_t, timestampWhenLastSeen);
    PROTO_FIELD(9, int64_t, timestampWhenLastAutoPromote);
    PROTO_FIELD(10, int64_t, timesCounterAutoPromotion);
    PROTO_FIELD(11, int64_t, timesCounterSeen);
    PROTO_FIELD(12, int64_t, timesCounterPurchase);
  };

  struct ABBucket {
    PROTO_EXTENSIBLE_RECORD(ABBucket);
    PROTO_FIELD(1, std::string, bucketName);
    PROTO_FIELD(2, int32_t, bucketIndex);
  };

  PROTO_EXTENSIBLE_RECORD(InAppPromotionDAO);
  PROTO_FIELD(1, std::vector<PromotionPersistentObject>, promotions);
  PROTO_FIELD(2, int64_t, lastRefreshTime);
  PROTO_FIELD(3, std::vector<ABBucket>, abBuckets);
};

}  // namespace rivetta::ProtoModels::Snooker
