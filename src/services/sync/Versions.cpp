/*
 * Keeps a count of changes for each writer and tells from two such maps which copy descends from
 * the other. Lists from a snapshot come in through `From`, which refuses malformed ones, and leave
 * through `WriteTo`. A writer that is absent counts as zero, so maps with different writers can
 * still be compared and joined. The public operations leave their object as it is and return a new
 * one; `Rename` alone changes a map in place, and works on a copy made for it.
 */
#include "services/sync/Versions.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/net/Digest.h"

namespace rivetta {

std::optional<Versions> Versions::From(const std::vector<std::string>& writers,
                                       const std::vector<int64_t>& changes, std::size_t most) {
  if (writers.size() != changes.size() || writers.size() > most) return std::nullopt;
  Versions versions;
  for (std::size_t index = 0; index < writers.size(); ++index) {
    const std::string& writer = writers[index];
    if (writer.empty() || writer.size() > longestWriter || changes[index] <= 0) return std::nullopt;
    // `emplace` keeps the entry that is there and answers false, so a writer listed twice, as in
    // {a, a} with {3, 5}, refuses the whole list instead of letting one count win.
    if (!versions.changesByWriter.emplace(writer, changes[index]).second) return std::nullopt;
  }
  return versions;
}

bool Versions::IsWellFormed(const ProtoModels::CloudSyncData& snapshot) {
  // Two empty lists pass, so a snapshot that carries no versions is well formed too.
  return From(snapshot.writers, snapshot.changes).has_value();
}

Versions Versions::Of(const ProtoModels::CloudSyncData& snapshot) {
  if (!snapshot.writers.empty()) return From(snapshot.writers, snapshot.changes).value_or(Versions{});
  // Both have to be empty: a snapshot without files that has a GUID still counts by its number.
  if (snapshot.files.empty() && snapshot.snapshotGUID.empty()) return {};
  return OfEarlier(snapshot.snapshotId);
}

// A name that no writer has, since writers are identifiers.
Versions Versions::OfEarlier(int number) {
  Versions versions;
  // Widened before the addition, so the largest int cannot overflow. Number 0 gives 2 and number
  // -1 gives 1, both above the zero of an absent writer.
  versions.changesByWriter.emplace(earlierWriter, int64_t{number} + 2);
  return versions;
}

Versions Versions::OfAnotherAccount(std::string_view from, std::string_view to) const {
  Versions versions = *this;
  // This order matters. With 5 under the plain name and 3 under that of `to`, the 5 moves to the
  // name of `from` and the 3 then takes the plain name. The other way round, the two would merge
  // into 5 and both end up under `from`.
  versions.Rename(earlierWriter, EarlierWriterOf(from));
  versions.Rename(EarlierWriterOf(to), std::string(earlierWriter));
  return versions;
}

std::string Versions::EarlierWriterOf(std::string_view account) {
  // Nine characters and 32 hex digits make 41, within `longestWriter`.
  return fmt::format("{}:{}", earlierWriter, ToHex(Sha256(account)).substr(0, 32));
}

// Where both names are there, the most changes of the two stand.
void Versions::Rename(std::string_view from, const std::string& to) {
  const auto found = changesByWriter.find(from);
  if (found == changesByWriter.end()) return;
  // Copied first, since erasing the entry ends the iterator's life.
  const int64_t changes = found->second;
  changesByWriter.erase(found);
  int64_t& renamed = changesByWriter[to];
  renamed = std::max(renamed, changes);
}

Versions::Descent Versions::Compare(const Versions& other) const {
  bool holdsMore = false;
  bool holdsLess = false;
  for (const auto& [writer, changes] : changesByWriter) {
    const int64_t others = other.ChangesOf(writer);
    holdsMore |= changes > others;
    holdsLess |= changes < others;
  }
  // Catches the writers that the first loop cannot see. For {a: 3} against {a: 2, b: 1}, a sets
  // `holdsMore` above and b sets `holdsLess` here, so the copies are apart.
  for (const auto& [writer, changes] : other.changesByWriter) {
    holdsLess |= changes > ChangesOf(writer);
  }
  if (holdsMore && holdsLess) return Descent::Apart;
  if (holdsMore) return Descent::After;
  if (holdsLess) return Descent::Before;
  return Descent::Same;
}

Versions Versions::Joined(const Versions& other) const {
  Versions joined = *this;
  for (const auto& [writer, changes] : other.changesByWriter) {
    int64_t& mine = joined.changesByWriter[writer];
    // A new entry starts at zero, so {a: 3} joined with {a: 2, c: 4} gives {a: 3, c: 4}.
    mine = std::max(mine, changes);
  }
  return joined;
}

Versions Versions::With(const std::string& writer, int64_t changes) const {
  Versions with = *this;
  // Sets the count and does not add to it, so a smaller number lowers it.
  with.changesByWriter[writer] = changes;
  return with;
}

int64_t Versions::ChangesOf(std::string_view writer) const {
  const auto found = changesByWriter.find(writer);
  return found == changesByWriter.end() ? 0 : found->second;
}

void Versions::WriteTo(std::vector<std::string>& writers, std::vector<int64_t>& changes) const {
  writers.clear();
  changes.clear();
  // The map is sorted by writer, so equal versions write equal lists, with each count at its
  // writer's index.
  for (const auto& [writer, count] : changesByWriter) {
    writers.push_back(writer);
    changes.push_back(count);
  }
}

}  // namespace rivetta
