/*
 * Finds zip records in bytes that may be damaged, and reads and writes the numbers inside them.
 * One table gives the signature, the fixed size and the fields of a record kind, and the lookups,
 * the scan and the layout reader all draw on it. The scan tries each place where "PK" stands,
 * while the layout reader goes backwards from the last closing record to the directory and then
 * walks its entries. Both read numbers through a getter that takes bytes past the end as zero, so
 * a cut zip gives fewer or shorter records and no failure.
 */
#include "Zips.h"

#include <array>

namespace rivetta::fuzz {
namespace {

struct Kind {
  RecordKind kind;
  std::string_view signature;
  const char* name;
  // Counts the four signature bytes, so the first field of a record lies at 4.
  std::size_t fixedSize;
  std::vector<Field> fields;
  // Where the sizes of what follows the fixed part lie.
  std::vector<std::size_t> variableSizes;
};

// The rows must stand in the order of RecordKind, because KindOf uses the enumerator's value as
// the index.
const std::array<Kind, 6>& Kinds() {
  static const std::array<Kind, 6> kinds = {{
      {RecordKind::file,
       {"PK\x03\x04", 4},
       "file header",
       30,
       {{4, 2, "version"},
        {6, 2, "flags"},
        {8, 2, "method"},
        {10, 2, "time"},
        {12, 2, "date"},
        {14, 4, "crc"},
        {18, 4, "packed size", true},
        {22, 4, "size", true},
        {26, 2, "name size", true},
        {28, 2, "fields size", true}},
       {26, 28}},
      {RecordKind::entry,
       {"PK\x01\x02", 4},
       "directory entry",
       46,
       {{4, 2, "made by"},
        {6, 2, "version"},
        {8, 2, "flags"},
        {10, 2, "method"},
        {12, 2, "time"},
        {14, 2, "date"},
        {16, 4, "crc"},
        {20, 4, "packed size", true},
        {24, 4, "size", true},
        {28, 2, "name size", true},
        {30, 2, "fields size", true},
        {32, 2, "comment size", true},
        {34, 2, "disk"},
        {36, 2, "internal attributes"},
        {38, 4, "external attributes"},
        {42, 4, "offset", true}},
       {28, 30, 32}},
      {RecordKind::closing,
       {"PK\x05\x06", 4},
       "closing record",
       22,
       {{4, 2, "disk"},
        {6, 2, "directory disk"},
        {8, 2, "files on disk", true},
        {10, 2, "files", true},
        {12, 4, "directory size", true},
        {16, 4, "directory offset", true},
        {20, 2, "comment size", true}},
       {20}},
      {RecordKind::largerClosing,
       {"PK\x06\x06", 4},
       "zip64 closing record",
       56,
       {{4, 8, "record size", true},
        {12, 2, "made by"},
        {14, 2, "version"},
        {16, 4, "disk"},
        {20, 4, "directory disk"},
        {24, 8, "files on disk", true},
        {32, 8, "files", true},
        {40, 8, "directory size", true},
        {48, 8, "directory offset", true}},
       {}},
      {RecordKind::locator,
       {"PK\x06\x07", 4},
       "zip64 locator",
       20,
       {{4, 4, "disk"}, {8, 8, "record offset", true}, {16, 4, "disks", true}},
       {}},
      {RecordKind::descriptor,
       {"PK\x07\x08", 4},
       "data descriptor",
       16,
       {{4, 4, "crc"}, {8, 4, "packed size", true}, {12, 4, "size", true}},
       {}},
  }};
  return kinds;
}

const Kind& KindOf(RecordKind kind) { return Kinds()[static_cast<std::size_t>(kind)]; }

}  // namespace

const std::vector<Field>& FieldsOf(RecordKind kind) { return KindOf(kind).fields; }
std::size_t FixedSize(RecordKind kind) { return KindOf(kind).fixedSize; }
const char* NameOf(RecordKind kind) { return KindOf(kind).name; }

// Goes from the highest byte down, as zip numbers are little-endian: 2e 01 with a width of 2 gives
// 1, then 1 * 256 + 46 = 302.
std::uint64_t Get(std::string_view bytes, std::size_t at, int width) {
  std::uint64_t value = 0;
  for (int i = width; i-- > 0;) {
    const std::size_t index = at + static_cast<std::size_t>(i);
    value = value << 8 | (index < bytes.size() ? static_cast<unsigned char>(bytes[index]) : 0);
  }
  return value;
}

// Writes the lowest byte first and stops at the end of the bytes, so the string never grows; a
// 4-byte field that starts 2 bytes before the end gets its low half.
void Set(std::string& bytes, std::size_t at, int width, std::uint64_t value) {
  for (int i = 0; i < width && at + static_cast<std::size_t>(i) < bytes.size(); ++i)
    bytes[at + static_cast<std::size_t>(i)] = static_cast<char>(value >> 8 * i & 0xff);
}

std::vector<Record> FindRecords(std::string_view zip) {
  std::vector<Record> records;
  // Moves on by one byte and not by the record's size, so records inside another's data, or
  // overlapping it, are found too.
  for (std::size_t at = zip.find("PK"); at != zip.npos; at = zip.find("PK", at + 1)) {
    for (const Kind& kind : Kinds()) {
      if (zip.substr(at, 4) != kind.signature || at + kind.fixedSize > zip.size()) continue;
      std::size_t size = kind.fixedSize;
      for (const std::size_t sizeAt : kind.variableSizes) size += Get(zip, at + sizeAt, 2);
      // The sizes come from the zip and may claim more than there is, so the record is cut at the
      // end: a file header with a name size of 65,535 in a 100-byte zip, at 0, gets a size of 100.
      records.push_back({kind.kind, at, std::min(size, zip.size() - at)});
    }
  }
  return records;
}

std::optional<Layout> ReadLayout(std::string_view zip) {
  const std::size_t closingAt = zip.rfind(KindOf(RecordKind::closing).signature);
  if (closingAt == zip.npos || closingAt + 22 > zip.size()) return std::nullopt;
  Layout layout{closingAt, Get(zip, closingAt + 16, 4), {}, {}, {}};
  // The locator is looked for just before the closing record, where its 20 bytes must end. Its
  // record offset lies at 8, hence closingAt - 12.
  if (closingAt >= 20 && zip.substr(closingAt - 20, 4) == KindOf(RecordKind::locator).signature) {
    layout.locatorAt = closingAt - 20;
    const std::uint64_t largerAt = Get(zip, closingAt - 12, 8);
    // The offset is compared with the size first: otherwise the subtraction could wrap and substr
    // could throw.
    if (largerAt <= zip.size() && zip.size() - largerAt >= 56 &&
        zip.substr(largerAt, 4) == KindOf(RecordKind::largerClosing).signature) {
      layout.largerAt = largerAt;
      layout.directoryAt = Get(zip, largerAt + 48, 8);
    }
  }
  const std::size_t end = layout.largerAt.value_or(closingAt);
  // `at <= end` must come before `end - at`, which would wrap. An entry whose sizes lead past the
  // end is kept, and the walk stops after it. An entry with a 5-byte name and nothing else moves
  // `at` by 46 + 5 = 51.
  for (std::size_t at = layout.directoryAt;
       at <= end && end - at >= 46 && zip.substr(at, 4) == "PK\x01\x02";) {
    const std::size_t size = 46 + Get(zip, at + 28, 2) + Get(zip, at + 30, 2) + Get(zip, at + 32, 2);
    layout.entries.push_back({RecordKind::entry, at, size});
    at += size;
  }
  if (layout.entries.empty()) return std::nullopt;
  return layout;
}

}  // namespace rivetta::fuzz
