/*
 * Damages zip files for fuzzing, from blind bit flips to edits that keep the zip's own counts and
 * offsets in step. Mutations lists the functions by name; they change `zip` in place, draw their
 * choices from the generator they are given, and in some cases take bytes from `other`. Those that
 * need structure find it with FindRecords or ReadLayout, and hand over to another mutation when
 * there is none. Get and Set read and write the numeric fields by offset and width.
 */
#include "Mutations.h"

#include <algorithm>
#include <limits>

#include "Zips.h"
#include "support/Bombs.h"

namespace rivetta::fuzz {
namespace {

// A number from 0 to limit - 1, made of two draws. A limit of 0 also gives 0, so a caller about to
// index must first make sure that there is something to pick.
std::size_t Below(RandomGenerator& random, std::size_t limit) {
  if (limit == 0) return 0;
  const std::uint64_t wide = std::uint64_t{random.Next()} << 32 | random.Next();
  return static_cast<std::size_t>(wide % limit);
}

// Range leaves out its upper bound, on which the array lookups below rely too: for n = 4 it draws
// 0 to 3, and only 0 counts.
bool OneIn(RandomGenerator& random, int n) { return random.Range(0, n) == 0; }

// A record of that kind, or of any kind when there is none of it; none in bytes with no record at all.
std::optional<Record> AnyRecord(RandomGenerator& random, const std::string& zip,
                                std::optional<RecordKind> kind = std::nullopt) {
  std::vector<Record> records = FindRecords(zip);
  if (kind) {
    std::vector<Record> ofKind;
    std::ranges::copy_if(records, std::back_inserter(ofKind),
                         [&](const Record& r) { return r.kind == *kind; });
    if (!ofKind.empty()) records = std::move(ofKind);
  }
  if (records.empty()) return std::nullopt;
  return records[Below(random, records.size())];
}

std::string RandomBytes(RandomGenerator& random, std::size_t count) {
  std::string bytes(count, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random.Next());
  return bytes;
}

// The unnamed string is the second zip, which all mutations are passed so that they fit one table.
void FlipBits(RandomGenerator& random, std::string& zip, const std::string&) {
  if (zip.empty()) return;
  // One to eight flips; two may hit the same bit and undo each other.
  for (int i = random.Range(1, 9); i > 0; --i)
    zip[Below(random, zip.size())] ^= static_cast<char>(1 << random.Range(0, 8));
}

void SetBytes(RandomGenerator& random, std::string& zip, const std::string&) {
  if (zip.empty()) return;
  // About half of the writes use the edges of a signed or unsigned byte or the letters that begin
  // a zip signature; the rest are random.
  static constexpr unsigned char values[] = {0x00, 0xff, 0x7f, 0x80, 0x01, 'P', 'K'};
  for (int i = random.Range(1, 5); i > 0; --i) {
    zip[Below(random, zip.size())] =
        static_cast<char>(OneIn(random, 2) ? values[random.Range(0, 7)] : random.Next());
  }
}

// Where honest damage does most: in the fixed part of a record.
void FlipInRecord(RandomGenerator& random, std::string& zip, const std::string&) {
  const std::optional<Record> record = AnyRecord(random, zip);
  if (!record) return FlipBits(random, zip, {});
  // Stays within the first 64 bytes, so that a long name or long data does not draw most of the
  // flips.
  const std::size_t at = record->at + Below(random, std::min<std::size_t>(record->size, 64));
  if (at < zip.size()) zip[at] ^= static_cast<char>(1 << random.Range(0, 8));
}

void EditField(RandomGenerator& random, std::string& zip, const std::string&) {
  const std::optional<Record> record = AnyRecord(random, zip);
  if (!record) return SetBytes(random, zip, {});
  const std::vector<Field>& fields = FieldsOf(record->kind);
  const Field& field = fields[Below(random, fields.size())];
  const std::size_t at = record->at + field.at;
  // EdgeValue is given the field's present value, so that it can also offer its neighbours and its
  // double.
  Set(zip, at, field.width, EdgeValue(random, field.width, Get(zip, at, field.width), zip.size()));
}

// Counts, sizes and offsets of the records that close the zip, where a reader decides how much to trust.
void EditMeasure(RandomGenerator& random, std::string& zip, const std::string&) {
  static constexpr RecordKind kinds[] = {RecordKind::closing, RecordKind::largerClosing, RecordKind::locator,
                                         RecordKind::entry, RecordKind::file};
  // The kind is drawn before the record, so a lone closing record comes up as often as the entries
  // of a long directory. A kind that the zip lacks gives way to a record of any kind.
  const std::optional<Record> record = AnyRecord(random, zip, kinds[random.Range(0, 5)]);
  if (!record) return EditField(random, zip, {});
  std::vector<Field> measures;
  std::ranges::copy_if(FieldsOf(record->kind), std::back_inserter(measures), &Field::isMeasure);
  const Field& field = measures[Below(random, measures.size())];
  const std::size_t at = record->at + field.at;
  Set(zip, at, field.width, EdgeValue(random, field.width, Get(zip, at, field.width), zip.size()));
}

void Truncate(RandomGenerator& random, std::string& zip, const std::string&) {
  if (zip.empty()) return;
  if (OneIn(random, 2)) {
    if (const std::optional<Record> record = AnyRecord(random, zip)) {
      // Keeps from none of the record to one byte beyond it: for a record of 22 bytes, 0 to 23.
      const std::size_t cut = record->at + Below(random, record->size + 2);
      // Without the minimum, a cut past the end would make the zip longer, filled up with zero
      // bytes.
      zip.resize(std::min(zip.size(), cut));
      return;
    }
  }
  // Below stays under the size, so at least one byte goes.
  zip.resize(Below(random, zip.size()));
}

void Splice(RandomGenerator& random, std::string& zip, const std::string& other) {
  const std::optional<Record> mine = AnyRecord(random, zip), theirs = AnyRecord(random, other);
  // Half the time the cut falls on a record's start, if there is one, so that whole records meet
  // at the seam. The + 1 allows a cut at the very end, which keeps all of this zip, or below takes
  // nothing of the other.
  const std::size_t cut = mine && OneIn(random, 2) ? mine->at : Below(random, zip.size() + 1);
  const std::size_t from = theirs && OneIn(random, 2) ? theirs->at : Below(random, other.size() + 1);
  zip = zip.substr(0, cut) + other.substr(from);
}

void InsertBytes(RandomGenerator& random, std::string& zip, const std::string& other) {
  const std::size_t at = Below(random, zip.size() + 1);
  // A power of two from 1 to 512, which makes short runs as likely as long ones.
  const std::size_t count = static_cast<std::size_t>(1) << random.Range(0, 10);
  if (OneIn(random, 2) && !other.empty()) {
    const std::size_t from = Below(random, other.size());
    // substr stops at the end of `other`, so fewer bytes than `count` may go in.
    zip.insert(at, other.substr(from, count));
  } else {
    zip.insert(at, RandomBytes(random, Below(random, count) + 1));
  }
}

void DeleteBytes(RandomGenerator& random, std::string& zip, const std::string&) {
  if (zip.empty()) return;
  const std::size_t at = Below(random, zip.size());
  // Asks for 1 to 512 bytes; erase stops at the end of the zip.
  zip.erase(at, Below(random, std::size_t{1} << random.Range(0, 10)) + 1);
}

// A record again, right after itself or elsewhere, whole or cut short.
void RepeatRecord(RandomGenerator& random, std::string& zip, const std::string&) {
  const std::optional<Record> record = AnyRecord(random, zip);
  // The zip stands in as its own second file; substr copies the piece before the insertion changes
  // anything.
  if (!record) return InsertBytes(random, zip, zip);
  std::string copy = zip.substr(record->at, record->size);
  if (OneIn(random, 4)) copy.resize(Below(random, copy.size() + 1));
  const std::size_t at = OneIn(random, 2) ? record->at + record->size : Below(random, zip.size() + 1);
  // insert throws when the place lies past the end, hence the minimum.
  zip.insert(std::min(at, zip.size()), copy);
}

// One entry of the directory twice, or renamed, with the counts and the directory's size kept true: two
// entries for one name, or for one file's data.
void RepeatEntry(RandomGenerator& random, std::string& zip, const std::string&) {
  const std::optional<Layout> layout = ReadLayout(zip);
  if (!layout) return RepeatRecord(random, zip, {});
  const Record& entry = layout->entries[Below(random, layout->entries.size())];
  std::string copy = zip.substr(entry.at, entry.size);
  const std::size_t nameSize = Get(copy, 28, 2);
  // The name follows the 46 fixed bytes of an entry. Flipping 0x20 changes a letter's case, so
  // `a.txt` may become `A.txt`: two names that differ only in that.
  if (nameSize > 0 && 46 + nameSize <= copy.size() && OneIn(random, 2))
    copy[46 + Below(random, nameSize)] ^= 0x20;
  const std::size_t at =
      OneIn(random, 2) ? entry.at + entry.size : layout->entries.back().at + layout->entries.back().size;
  zip.insert(std::min(at, zip.size()), copy);
  const std::size_t grown = copy.size();
  // The layout was read before the insertion, so the offsets of what lies behind the copy need its
  // length added.
  const std::size_t closingAt = layout->closingAt + grown;
  const auto bump = [&](std::size_t fieldAt, int width, std::uint64_t by) {
    Set(zip, fieldAt, width, Get(zip, fieldAt, width) + by);
  };
  // The fields at 8 and 10 count the entries on this disk and in all. 0xffff means that the real
  // count is in the zip64 record, and one more would wrap it to 0.
  if (Get(zip, closingAt + 10, 2) != 0xffff) {
    bump(closingAt + 8, 2, 1);
    bump(closingAt + 10, 2, 1);
  }
  if (Get(zip, closingAt + 12, 4) != 0xffffffff) bump(closingAt + 12, 4, grown);
  if (layout->largerAt) {
    const std::size_t largerAt = *layout->largerAt + grown;
    // The zip64 record has the same two counts at 24 and 32 and the directory's size at 40, each 8
    // bytes wide.
    bump(largerAt + 24, 8, 1);
    bump(largerAt + 32, 8, 1);
    bump(largerAt + 40, 8, grown);
    // The locator's 20 bytes end where the closing record begins, and the offset it holds starts 8
    // bytes in, so 12 before that record.
    bump(closingAt - 12, 8, grown);  // the locator points past the inserted entry
  }
}

// Another closing record after the last: its comment is what was the end, or the first's comment now runs
// over it, so that two records each could close the zip.
void SecondClosingRecord(RandomGenerator& random, std::string& zip, const std::string&) {
  const std::optional<Layout> layout = ReadLayout(zip);
  if (!layout) return RepeatRecord(random, zip, {});
  // The 22 fixed bytes, without the comment that may follow them.
  std::string record = zip.substr(layout->closingAt, 22);
  if (OneIn(random, 2)) {
    Set(record, 20, 2, 0);
    zip += record;
    // What follows the first record's fixed part becomes its comment. With that record at 100 in a
    // zip of 122 bytes, the copy makes 144, and 144 - 100 - 22 = 22, just the copy's length.
    const std::uint64_t comment = zip.size() - layout->closingAt - 22;
    Set(zip, layout->closingAt + 20, 2, comment);
  } else {
    zip.insert(std::min(layout->closingAt, zip.size()), record);
    // closingAt now names the inserted copy, whose comment is stretched over the original record
    // and that one's own comment.
    Set(zip, layout->closingAt + 20, 2, zip.size() - layout->closingAt - 22);
  }
}

// An entry points at another's file header, or at bytes a little off its own.
void PointElsewhere(RandomGenerator& random, std::string& zip, const std::string&) {
  const std::optional<Layout> layout = ReadLayout(zip);
  if (!layout) return EditMeasure(random, zip, {});
  const Record& entry = layout->entries[Below(random, layout->entries.size())];
  const Record& other = layout->entries[Below(random, layout->entries.size())];
  const std::uint64_t offset = Get(zip, entry.at + 42, 4);
  // The shift is -64 to 64. A negative one wraps around as an unsigned number and the sum wraps
  // back, so 100 and -4 still make 96.
  const std::uint64_t target = OneIn(random, 2) ? Get(zip, other.at + 42, 4)
                                                : offset + static_cast<std::uint64_t>(random.Range(-64, 65));
  Set(zip, entry.at + 42, 4, target);
  // The fields at 16, 20 and 24 are the checksum, the packed size and the full size. Together with
  // the other's offset they make two entries that agree on one file's data.
  if (OneIn(random, 2)) {
    // and claims its sizes too
    for (const std::size_t fieldAt : {16u, 20u, 24u})
      Set(zip, entry.at + fieldAt, 4, Get(zip, other.at + fieldAt, 4));
  }
}

// A closing record hidden in the comment, or in a name, or at the start.
void PlantRecord(RandomGenerator& random, std::string& zip, const std::string&) {
  const std::optional<Layout> layout = ReadLayout(zip);
  if (!layout) return InsertBytes(random, zip, zip);
  std::string record = zip.substr(layout->closingAt, 22);
  // A changed entry count makes the planted record disagree with the real one.
  if (OneIn(random, 2)) Set(record, 10, 2, EdgeValue(random, 2, Get(record, 10, 2), zip.size()));
  if (OneIn(random, 2)) {
    zip += record;
    // The comment grows by the 22 bytes just added, so the real record still reaches the end of
    // the zip.
    Set(zip, layout->closingAt + 20, 2, Get(zip, layout->closingAt + 20, 2) + 22);
  } else {
    // Everything moves by 22 bytes while the stored offsets stay as they were.
    zip.insert(0, record);
  }
}

// A deflated file's stream put after empty blocks, of full codes of their own, of the fixed codes or stored:
// a few, about as many as its content may need, as many as deflating it could take, or far more. Its sizes
// and the offsets of all that follows are kept true.
void PadStream(RandomGenerator& random, std::string& zip, const std::string&) {
  const std::optional<Layout> layout = ReadLayout(zip);
  if (!layout) return EditMeasure(random, zip, {});
  std::vector<const Record*> deflated;
  for (const Record& entry : layout->entries) {
    const std::uint64_t localAt = Get(zip, entry.at + 42, 4), packedSize = Get(zip, entry.at + 20, 4);
    // Picks entries whose numbers can be kept true: deflated (method 8), no sizes in a descriptor
    // after the data (flag bit 3), a local header that is in place and gives the same packed size,
    // and no zip64 marker in its stead.
    if (Get(zip, entry.at + 10, 2) == 8 && (Get(zip, entry.at + 8, 2) & 8) == 0 &&
        localAt + 30 <= zip.size() && zip.substr(localAt, 4) == "PK\x03\x04" &&
        Get(zip, localAt + 18, 4) == packedSize && packedSize != 0xffffffff)
      deflated.push_back(&entry);
  }
  if (deflated.empty()) return EditMeasure(random, zip, {});
  const Record& entry = *deflated[Below(random, deflated.size())];
  const std::size_t localAt = Get(zip, entry.at + 42, 4);
  // The data begins after the local header's 30 fixed bytes, its name and its extra field: a name
  // of 5 and no extra gives 35. The lengths come from the local header, as the directory's extra
  // field may differ.
  const std::size_t dataAt = localAt + 30 + Get(zip, localAt + 26, 2) + Get(zip, localAt + 28, 2);
  const std::uint64_t size = Get(zip, entry.at + 24, 4), packedSize = Get(zip, entry.at + 20, 4);
  const auto padding = static_cast<Padding>(random.Range(0, 3));
  // What one empty block is reckoned to take, indexed by the Padding drawn above.
  constexpr std::size_t bytesEach[] = {36, 2, 5};
  // For a size of 800 and a packed size of 95 this is 964 - 100 = 864 bytes, or 172 blocks of 5.
  // When the packed size is already larger, the minimum makes it 0 instead of letting the
  // subtraction wrap.
  const std::size_t room = size + size / 8 + 64 - std::min(size + size / 8 + 64, packedSize + 5);
  const std::size_t counts[] = {Below(random, 5) + 1, static_cast<std::size_t>(size / 2048 + 6),
                                room / bytesEach[static_cast<int>(padding)], Below(random, 30'000) + 1};
  // Far more than any file may hold, but no more, whatever size the entry claims.
  const std::size_t most = (std::size_t{4} << 20) / bytesEach[static_cast<int>(padding)];
  // The lengths in the header may lead past the end, where insert would throw.
  if (dataAt > zip.size()) return;
  const std::string blocks = EmptyBlocks(padding, std::min(counts[random.Range(0, 4)], most));
  zip.insert(dataAt, blocks);
  const std::size_t grown = blocks.size();
  const auto bump = [&](std::size_t fieldAt, int width) {
    Set(zip, fieldAt, width, Get(zip, fieldAt, width) + grown);
  };
  // The local header lies before the inserted blocks, so localAt still holds; only its packed size
  // grows.
  bump(localAt + 18, 4);
  for (const Record& other : layout->entries) {
    const std::size_t at = other.at + grown;
    if (&other == &entry) bump(at + 20, 4);
    // Only files behind the padded one have moved; one at or before localAt keeps its offset.
    // 0xffffffff is the zip64 marker and must stay.
    if (const std::uint64_t offset = Get(zip, at + 42, 4); offset > localAt && offset != 0xffffffff)
      bump(at + 42, 4);
  }
  const std::size_t closingAt = layout->closingAt + grown;
  // The directory has moved but not grown, so its offset changes and its size does not. The zip64
  // record has that offset at 48.
  if (Get(zip, closingAt + 16, 4) != 0xffffffff) bump(closingAt + 16, 4);
  if (layout->largerAt) {
    bump(*layout->largerAt + grown + 48, 8);
    bump(closingAt - 12, 8);
  }
}

void Append(RandomGenerator& random, std::string& zip, const std::string& other) {
  // A tail of the other zip may be empty, or long enough to bring that zip's closing record along.
  zip += OneIn(random, 2) ? RandomBytes(random, Below(random, 64) + 1)
                          : other.substr(Below(random, other.size() + 1));
}

}  // namespace

std::uint64_t EdgeValue(RandomGenerator& random, int bytes, std::uint64_t current, std::size_t zipSize) {
  // Shifting a 64-bit number by 64 is undefined, so a field of 8 bytes takes the maximum directly.
  // For 2 bytes this gives 0xffff.
  const std::uint64_t top =
      bytes >= 8 ? std::numeric_limits<std::uint64_t>::max() : (std::uint64_t{1} << 8 * bytes) - 1;
  // Values around which size checks tend to turn; 46 and 22 are the fixed sizes of a directory
  // entry and a closing record.
  const std::uint64_t values[] = {0,
                                  1,
                                  2,
                                  top,
                                  top - 1,
                                  top / 2,
                                  top / 2 + 1,
                                  current + 1,
                                  current - 1,
                                  zipSize,
                                  zipSize - current,
                                  current * 2,
                                  0xffff,
                                  0x10000,
                                  0xffffffff,
                                  0x100000000,
                                  46,
                                  22,
                                  random.Next()};
  // The mask cuts the value to the field's width: in 2 bytes 0x10000 becomes 0, and one less than
  // 0 becomes 0xffff.
  return values[random.Range(0, static_cast<int>(std::size(values)))] & top;
}

// Built at the first call and shared from then on. The functions are local to this source, so a
// new one can be reached from outside only through an entry here.
const std::vector<Mutation>& Mutations() {
  static const std::vector<Mutation> mutations = {
      {"flip bits", FlipBits},
      {"set bytes", SetBytes},
      {"flip in a record", FlipInRecord},
      {"edit a field", EditField},
      {"edit a count, size or offset", EditMeasure},
      {"truncate", Truncate},
      {"splice", Splice},
      {"insert bytes", InsertBytes},
      {"delete bytes", DeleteBytes},
      {"repeat a record", RepeatRecord},
      {"repeat an entry", RepeatEntry},
      {"second closing record", SecondClosingRecord},
      {"point elsewhere", PointElsewhere},
      {"plant a record", PlantRecord},
      {"append", Append},
      {"pad a stream with empty blocks", PadStream},
  };
  return mutations;
}

}  // namespace rivetta::fuzz
