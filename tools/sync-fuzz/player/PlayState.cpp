/*
 * Brings a player's progress into one form, whether it comes from the running game or from a cloud
 * snapshot, so that the two can be compared. Either way FromRecords fills the fields that people
 * can read, and AddRecords adds the encoded bytes of the records behind them. Difference then
 * compares both layers, so a change that none of the readable fields shows still comes out through
 * the bytes.
 */
#include "sync-fuzz/player/PlayState.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <vector>

#include "match3/model/level/Match3StagesDB.h"
#include "messages/backend/ProtoModelExtensions.h"
#include "messages/save/AppRateDAO.h"
#include "messages/save/DecoratingRooms.h"
#include "messages/save/Match3Stages.h"
#include "messages/save/OwnedItemsDAO.h"
#include "messages/save/PlayerModel.h"
#include "messages/save/RoomDecoration.h"
#include "meta/inventory/InventoryDB.h"
#include "meta/inventory/PlayerInventory.h"
#include "meta/rating/RateCallerSettings.h"
#include "rooms/state/RoomsBackend.h"
#include "services/storage/NXPlayerSettings.h"
#include "services/storage/ProtoIO.h"

namespace rivetta::syncfuzz {
namespace {

// Takes the number of stages apart from the records, because the game answers it through its stage
// list and a snapshot through its own record.
PlayState FromRecords(const ProtoModels::PlayerModel& player, int stages,
                      const ProtoModels::RoomDecoration& rooms, const ProtoModels::OwnedItemsDAO& items) {
  PlayState state{.stages = stages,
                  .coins = player.coins,
                  .diamonds = player.diamonds,
                  .rubies = player.ruby,
                  .isMusicOff = player.musicOff,
                  .isSoundOff = player.sfxOff};
  for (const auto& purchase : player.purchases) state.receipts.insert(purchase.receipt.value_or(""));
  for (const auto& room : rooms.rooms) {
    // Makes the room's entry even if nothing in it is owned, so a room without objects still
    // counts in a comparison.
    PlayState::Room& held = state.rooms[room.name.value_or("")];
    held.isPassed = room.isPassed;
    for (const auto& object : room.visualObjects) {
      // Objects that are listed but not owned are left out.
      if (object.isOwned) held.owned.insert(object.name.value_or(""));
    }
  }
  // Entries of the same name add up: two of 1 and 2 become 3. The prefix keeps owned and used
  // items apart in the one map.
  for (const auto& item : items.ownedItems) state.items["owned " + item.name.value_or("")] += item.count;
  for (const auto& item : items.usedItems) state.items["used " + item.name.value_or("")] += item.count;
  return state;
}

// Reads one file of the snapshot as a T. A missing file is treated as empty text, and wherever
// ProtoIO gives no record a default one takes its place, so the caller gets a T in each case.
template <class T>
T FileOf(const ProtoModels::CloudSyncData& snapshot, const char* name) {
  const auto* file = ProtoModels::ProtoModelExtensions::GetFile(&snapshot, name);
  return ProtoIO::LoadFromBase64String<T>(file ? file->data.value_or("") : "").value_or(T{});
}

std::string TextOf(const PlayState::Room& room) {
  // The doubled braces print as single ones: a passed room with a lamp and a sofa reads `passed
  // {lamp sofa}`.
  return fmt::format("{}{{{}}}", room.isPassed ? "passed " : "", fmt::join(room.owned, " "));
}

template <class Map>
std::string TextOfMap(const Map& map) {
  std::vector<std::string> entries;
  for (const auto& [name, value] : map) {
    // Chosen when compiling, so that fmt is not asked to format a Room, which has TextOf for that.
    if constexpr (std::is_same_v<typename Map::mapped_type, PlayState::Room>) {
      entries.push_back(fmt::format("{} {}", name, TextOf(value)));
    } else {
      entries.push_back(fmt::format("{} {}", name, value));
    }
  }
  return fmt::format("[{}]", fmt::join(entries, ", "));
}

}  // namespace

namespace {

// A record that cannot be encoded becomes empty bytes.
template <class T>
std::string Encoded(const T& record) {
  return ProtoIO::SerializeToByteArray(record).value_or("");
}

// Takes the player by value, so that clearing fields changes only this copy and not the game's own
// model. The two player ids and the two cloud sync flags are cleared on both sides, so a
// difference in these alone does not show.
void AddRecords(PlayState& state, ProtoModels::PlayerModel player, const ProtoModels::Match3Stages& stages,
                const ProtoModels::RoomDecoration& rooms, const ProtoModels::OwnedItemsDAO& items,
                const ProtoModels::DecoratingRooms& inventory, const ProtoModels::AppRateDAO& rating) {
  player.facebookPlayerId.reset();
  player.applePlayerId.reset();
  player.canCloudSync = false;
  player.shownCloudSyncLogin = false;
  // Difference matches records by these names, and Of reads the snapshot's files under the same
  // ones, including the last, which ends in `.byte`.
  state.records = {{"player.bytes", Encoded(player)},
                   {"st.bytes", Encoded(stages)},
                   {"r.bytes", Encoded(rooms)},
                   {"playerInventory.bytes", Encoded(items)},
                   {"inventory.bytes", Encoded(inventory)},
                   {"internalRB.byte", Encoded(rating)}};
}

}  // namespace

// Reads the live objects of the running game. The stage list, the inventory and the rating
// settings may be absent; their records are then default ones and the number of stages is 0.
PlayState PlayState::OfGame() {
  const NXMatch3::Match3StagesDB* stages = NXMatch3::Match3StagesDB::instance();
  PlayState state =
      FromRecords(NXPlayerSettings::instance().model, stages ? stages->passedStages() : 0,
                  RoomsBackend::instance().model(), PlayerInventory::instance().owned.ownedItems);
  InventoryDB* inventory = InventoryDB::instance();
  const RateCallerSettings* rating = RateCallerSettings::instance();
  AddRecords(state, NXPlayerSettings::instance().model,
             stages ? stages->ModelFromData(nullptr) : ProtoModels::Match3Stages{},
             RoomsBackend::instance().model(), PlayerInventory::instance().owned.ownedItems,
             inventory ? inventory->model() : ProtoModels::DecoratingRooms{},
             rating ? rating->model : ProtoModels::AppRateDAO{});
  return state;
}

// Goes through the same two steps as OfGame, so that equal progress gives equal fields from either
// source.
PlayState PlayState::Of(const ProtoModels::CloudSyncData& snapshot) {
  const auto player = FileOf<ProtoModels::PlayerModel>(snapshot, "player.bytes");
  const auto stages = FileOf<ProtoModels::Match3Stages>(snapshot, "st.bytes");
  const auto rooms = FileOf<ProtoModels::RoomDecoration>(snapshot, "r.bytes");
  const auto items = FileOf<ProtoModels::OwnedItemsDAO>(snapshot, "playerInventory.bytes");
  PlayState state = FromRecords(player, stages.passedStages, rooms, items);
  AddRecords(state, player, stages, rooms, items,
             FileOf<ProtoModels::DecoratingRooms>(snapshot, "inventory.bytes"),
             FileOf<ProtoModels::AppRateDAO>(snapshot, "internalRB.byte"));
  return state;
}

// Leaves the encoded records out, so two states can read the same here and still differ.
std::string PlayState::Text() const {
  return fmt::format(
      "{} stages, {} coins, {} diamonds, {} rubies, rooms {}, items {}, receipts [{}], music {}, sound {}",
      stages, coins, diamonds, rubies, TextOfMap(rooms), TextOfMap(items), fmt::join(receipts, " "),
      isMusicOff ? "off" : "on", isSoundOff ? "off" : "on");
}

// Empty when nothing differs. This state's value comes first, as in `coins 5 where 7`, so swapping
// the two states swaps the values.
std::string PlayState::Difference(const PlayState& other) const {
  std::vector<std::string> differences;
  // `show` turns a value into text, and is called only for values that differ.
  const auto compare = [&](const char* what, const auto& mine, const auto& theirs, auto show) {
    if (mine != theirs) differences.push_back(fmt::format("{} {} where {}", what, show(mine), show(theirs)));
  };
  const auto number = [](auto value) { return fmt::to_string(value); };
  compare("stages", stages, other.stages, number);
  compare("coins", coins, other.coins, number);
  compare("diamonds", diamonds, other.diamonds, number);
  compare("rubies", rubies, other.rubies, number);
  compare("rooms", rooms, other.rooms, [](const auto& map) { return TextOfMap(map); });
  compare("items", items, other.items, [](const auto& map) { return TextOfMap(map); });
  compare("receipts", receipts, other.receipts,
          [](const auto& set) { return fmt::format("[{}]", fmt::join(set, " ")); });
  compare("music off", isMusicOff, other.isMusicOff, number);
  compare("sound off", isSoundOff, other.isSoundOff, number);
  // Walks this state's records only, which is enough for states from OfGame and Of, as AddRecords
  // gives both the same names. Changed coins show up twice, once by number and once through
  // `player.bytes`.
  for (const auto& [name, record] : records) {
    const auto theirs = other.records.find(name);
    // The text gives sizes and not contents, so records of equal length that differ read like
    // `st.bytes of 12 bytes where 12`.
    if (theirs == other.records.end() || theirs->second != record)
      differences.push_back(fmt::format("{} of {} bytes where {}", name, record.size(),
                                        theirs == other.records.end() ? 0 : theirs->second.size()));
  }
  return fmt::format("{}", fmt::join(differences, "; "));
}

}  // namespace rivetta::syncfuzz
