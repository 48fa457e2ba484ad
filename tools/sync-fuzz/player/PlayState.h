// What the player would miss if the cloud save lost it: the progress, the balances, the rooms, what was
// bought and the settings. Read alike from a running game and from the files that a server holds.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "messages/backend/CloudSyncData.h"

namespace rivetta::syncfuzz {

struct PlayState {
  struct Room {
    bool isPassed = false;
    std::set<std::string> owned;
    auto operator<=>(const Room&) const = default;
  };

  int stages = 0;
  std::int64_t coins = 0;
  std::int64_t diamonds = 0;
  std::int64_t rubies = 0;
  std::map<std::string, Room> rooms;
  // Owned and used items by name, receipts among them.
  std::map<std::string, std::int64_t> items;
  std::set<std::string> receipts;
  bool isMusicOff = false;
  bool isSoundOff = false;
  // Each synced file whole, as its record is encoded: the stages with their stars and plays, the player's
  // file but for the login, which is the device's, the rooms with every object, the items, the inventory of
  // rooms and the rating.
  std::map<std::string, std::string> records;

  auto operator<=>(const PlayState&) const = default;

  // The same, with the whole records left out: what an action is known to change.
  PlayState Progress() const {
    PlayState progress = *this;
    progress.records.clear();
    return progress;
  }

  // What the running game holds.
  static PlayState OfGame();
  // What a snapshot holds; a file missing from it counts as a new one.
  static PlayState Of(const ProtoModels::CloudSyncData& snapshot);

  // "31 stages, 5500 coins, 3 diamonds, Kitchen passed {object1}, ...".
  std::string Text() const;
  // Only what differs from `other`, each as "stages 31 where 30".
  std::string Difference(const PlayState& other) const;
};

}  // namespace rivetta::syncfuzz
