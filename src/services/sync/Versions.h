// What a copy of the cloud save comes from: for each writer that changed it, how many of that writer's
// changes it holds. Each device writes as one writer at a time and counts its changes, so a copy holds
// another's changes exactly when it holds as many of every writer's, and then descends from it. Two copies
// neither of which holds the other's changes went their own ways since the copy they share.
//
// A snapshot of an earlier version carries none. Those versions numbered the snapshots of each account one
// after another, so one stands for as many changes of a writer of the account's own as its number says, and
// a snapshot that holds no files comes from nothing. In a snapshot, and in what this device holds while it
// plays on an account, that writer is `earlierWriter`; the one of another account bears a name of that
// account's. A snapshot whose list is malformed, or longer than a copy may carry, is not used at all; what
// this device's files come from may be longer, once its changes come on top of a copy of that many writers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "messages/backend/CloudSyncData.h"

namespace rivetta {

class Versions {
 public:
  // Of this copy, against another.
  enum class Descent { Same, Before, After, Apart };

  static constexpr std::size_t mostWriters = 1024;
  static constexpr std::size_t longestWriter = 64;

  // None when the two lists do not describe one copy of at most `most` writers.
  static std::optional<Versions> From(const std::vector<std::string>& writers,
                                      const std::vector<int64_t>& changes, std::size_t most = mostWriters);
  static bool IsWellFormed(const ProtoModels::CloudSyncData& snapshot);
  // What the snapshot carries, or what stands for it where it carries nothing; empty when malformed.
  static Versions Of(const ProtoModels::CloudSyncData& snapshot);
  // What stands for a snapshot of an earlier version with that number.
  static Versions OfEarlier(int number);
  // Where the account in play is no longer `from` but `to`, what stands for the earlier snapshots of each.
  Versions OfAnotherAccount(std::string_view from, std::string_view to) const;

  Descent Compare(const Versions& other) const;
  // Holds the changes of both.
  Versions Joined(const Versions& other) const;
  Versions With(const std::string& writer, int64_t changes) const;
  int64_t ChangesOf(std::string_view writer) const;
  void WriteTo(std::vector<std::string>& writers, std::vector<int64_t>& changes) const;

  bool operator==(const Versions&) const = default;

 private:
  static constexpr std::string_view earlierWriter = "~earlier";
  // A name that no writer has, since writers are identifiers, and the same on every device.
  static std::string EarlierWriterOf(std::string_view account);
  void Rename(std::string_view from, const std::string& to);

  std::map<std::string, int64_t, std::less<>> changesByWriter;
};

}  // namespace rivetta
