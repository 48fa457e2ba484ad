// What a copy of the cloud save comes from: for each writer that changed it, how many of that writer's
// changes it holds. Each device writes as one writer at a time and counts its changes, so a copy holds
// another's changes exactly when it holds as many of every writer's, and then descends from it. Two copies
// neither of which holds the other's changes went their own ways since the copy they share.
//
// A snapshot of an earlier version carries none. Those versions numbered the snapshots one after another, so
// one stands for as many changes of a writer of its own as its number says, and a snapshot that holds no
// files comes from nothing. A snapshot whose list is malformed, or longer than any device makes, is not used
// at all.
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

  // None when the two lists do not describe one copy.
  static std::optional<Versions> From(const std::vector<std::string>& writers,
                                      const std::vector<int64_t>& changes);
  static bool IsWellFormed(const ProtoModels::CloudSyncData& snapshot);
  // What the snapshot carries, or what stands for it where it carries nothing; empty when malformed.
  static Versions Of(const ProtoModels::CloudSyncData& snapshot);
  // What stands for a snapshot of an earlier version with that number.
  static Versions OfEarlier(int number);

  Descent Compare(const Versions& other) const;
  // Holds the changes of both.
  Versions Joined(const Versions& other) const;
  Versions With(const std::string& writer, int64_t changes) const;
  int64_t ChangesOf(std::string_view writer) const;
  void WriteTo(std::vector<std::string>& writers, std::vector<int64_t>& changes) const;

  bool operator==(const Versions&) const = default;

 private:
  std::map<std::string, int64_t, std::less<>> changesByWriter;
};

}  // namespace rivetta
