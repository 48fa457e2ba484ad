// Collected items with their levels, repairs and upgrades, time-limited cards, chalks and the card
// deck. Carried by the player save.
#pragma once

#include "messages/Record.h"

namespace rivetta::ProtoModels {

// Holds what the player has collected: items with their repair, arrival and upgrade state, and
// beside them limited cards, chalks, a deck and item varieties. The parts beside the items are
// optional records that wrap a list, so a part that is absent differs from one that is present and
// empty.
struct CollectableItemsModel {
  // Also the element of a decorating room's inventory.
  struct VarietyItem {
    PROTO_RECORD(VarietyItem);
    PROTO_FIELD(1, std::optional<std::string>, name);
    PROTO_FIELD(2, int32_t, varietyIndex);
    PROTO_FIELD(3, bool, owned);
  };

  struct Item {
    PROTO_RECORD(Item);
    PROTO_FIELD(1, std::optional<std::string>, name);
    // A float, while the upgrade levels below are integers, so a comparison has to settle the
    // fraction first: 2.5 cut to an integer is 2.
    PROTO_FIELD(2, float, level);
    PROTO_FIELD(3, int32_t, currentLevelCollectedCount);
    PROTO_FIELD(4, int32_t, totalCollectedCount);
    PROTO_FIELD(5, bool, hasBeenLookedAt);
    PROTO_FIELD(6, int64_t, timeOfLastRepair);
    PROTO_FIELD(7, int32_t, numOfGamesSinceLastRepair);
    // Nothing in the record links this flag to timeOfLastRepair, or isUpgrading to its start time.
    // Code that changes one has to see to the other itself.
    PROTO_FIELD(8, bool, isBeingRepaired);
    PROTO_FIELD(9, bool, hasBeenUnlocked);
    PROTO_FIELD(10, bool, hasBeenUsed);
    PROTO_FIELD(11, bool, hasArrived);
    PROTO_FIELD(12, int64_t, timeWhenImportStarted);
    // Kept apart from hasArrived, so a false hasArrived doesn't by itself mean that an arrival is
    // awaited.
    PROTO_FIELD(13, bool, needsToArrive);
    PROTO_FIELD(14, int64_t, timeWhenGotNewCueTicks);
    PROTO_FIELD(15, bool, needsToBeUnlockedByCollectingMinCards);
    PROTO_FIELD(16, int32_t, totalNumberOfMultiplayerGamesPlayed);
    PROTO_FIELD(17, int64_t, timeWhenStartedUpgradingTics);
    PROTO_FIELD(18, bool, isUpgrading);
    PROTO_FIELD(19, int32_t, upgradingLevel);
    PROTO_FIELD(20, int32_t, lastSeenUpgradeLevel);
  };

  struct TimeLimitedCard {
    PROTO_RECORD(TimeLimitedCard);
    PROTO_FIELD(1, std::optional<std::string>, cardName);
    PROTO_FIELD(2, int32_t, numberAvailable);
    PROTO_FIELD(3, int32_t, numberPurchased);
    PROTO_FIELD(4, bool, cardPlaced);
    PROTO_FIELD(5, bool, noCardAvailable);
    PROTO_FIELD(6, bool, wasUnlockedWithPayment);
    PROTO_FIELD(7, bool, hasBeenLookedAt);
  };

  struct TimeLimitedCards {
    PROTO_RECORD(TimeLimitedCards);
    PROTO_FIELD(1, std::vector<TimeLimitedCard>, cards);
    // One time for the whole set; a single card has none of its own.
    PROTO_FIELD(2, int64_t, timeWhenLastChanged);
  };

  struct ConsumableChalk {
    PROTO_RECORD(ConsumableChalk);
    PROTO_FIELD(1, std::optional<std::string>, name);
    PROTO_FIELD(2, int32_t, numOwned);
  };

  struct ConsumableChalks {
    PROTO_RECORD(ConsumableChalks);
    PROTO_FIELD(1, std::vector<ConsumableChalk>, chalks);
  };

  struct Deck {
    PROTO_RECORD(Deck);
    // A vector, so the order of the deck and any repeated entry both survive saving.
    PROTO_FIELD(1, std::vector<std::string>, items);
  };

  // Wraps the list so that varietyItems below can be absent as a whole, which a bare vector can't
  // express.
  struct VarietyItems {
    PROTO_RECORD(VarietyItems);
    PROTO_FIELD(1, std::vector<VarietyItem>, items);
  };

  PROTO_RECORD(CollectableItemsModel);
  PROTO_FIELD(1, std::vector<Item>, items);
  PROTO_FIELD(2, std::optional<TimeLimitedCards>, timeLimitedCards);
  PROTO_FIELD(3, std::optional<ConsumableChalks>, consumableChalks);
  PROTO_FIELD(4, std::optional<Deck>, cardDeck);
  PROTO_FIELD(5, std::optional<VarietyItems>, varietyItems);
};

}  // namespace rivetta::ProtoModels
