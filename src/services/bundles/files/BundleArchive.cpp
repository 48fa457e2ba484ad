#include "services/bundles/files/BundleArchive.h"

#include <fmt/core.h>
#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <utility>

namespace rivetta {
namespace {

constexpr std::uint32_t localSignature = 0x04034b50, entrySignature = 0x02014b50,
                        closingSignature = 0x06054b50, zip64RecordSignature = 0x06064b50,
                        zip64LocatorSignature = 0x07064b50, descriptorSignature = 0x08074b50;
constexpr std::size_t localSize = 30, entrySize = 46, closingSize = 22, zip64RecordSize = 56,
                      zip64LocatorSize = 20;
// A closing record's comment is at most this long.
constexpr std::size_t longestComment = 0xffff;
// Where a field holds this, the value is in a zip64 record or field.
constexpr std::uint64_t inZip64Count = 0xffff, inZip64 = 0xffffffff;
constexpr std::uint16_t stored = 0, deflated = 8;
constexpr std::uint16_t zip64Field = 1;
// Of the flags: encryption, a descriptor after the data, the highest level of deflating, a name in UTF-8.
constexpr std::uint16_t encryptedFlags = 1 | 1 << 6 | 1 << 13, descriptorFlag = 1 << 3, hardestFlag = 1 << 1,
                        utf8Flag = 1 << 11;

std::uint64_t Little(std::string_view bytes, std::size_t at, int length) {
  std::uint64_t value = 0;
  for (int i = length; i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

void PutLittle(std::string& out, std::uint64_t value, int length) {
  for (int i = 0; i < length; ++i) out.push_back(static_cast<char>(value >> 8 * i & 0xff));
}

// Whether `size` bytes from `at` lie within `end`, however large either claims to be.
bool Fits(std::uint64_t at, std::uint64_t size, std::uint64_t end) { return at <= end && size <= end - at; }

[[noreturn]] void Refuse(std::string reason) { throw BundleArchive::Refused(reason); }

std::string MethodName(std::uint64_t method) {
  static const std::map<std::uint64_t, std::string_view> names = {
      {1, "shrinking"},  {6, "imploding"}, {9, "deflate64"}, {12, "bzip2"},         {14, "LZMA"},
      {93, "Zstandard"}, {95, "xz"},       {98, "PPMd"},     {99, "AES encryption"}};
  const auto name = names.find(method);
  return name == names.end() ? fmt::format("method {}", method)
                             : fmt::format("{} (method {})", name->second, method);
}

// Whether deflating `size` bytes can take `packedSize`. Even a deflater that never falls back on storing
// spends at most nine bits on a byte, and a few on each block. Counted so that no size wraps round.
bool CanDeflateInto(std::uint64_t size, std::uint64_t packedSize) {
  return packedSize <= size || packedSize - size <= size / 8 + 64;
}

// Of the extra fields, those that give a file a name or a comment of their own, in UTF-8: a reader that takes
// them reads a file under another name than one that does not, where they say otherwise than the entry.
constexpr std::uint16_t unicodeNameField = 0x7075, unicodeCommentField = 0x6375;

// The zip64 field among an entry's or a header's extra fields, if any. Refuses fields that do not fill their
// space exactly, a second zip64 field, more than the most, and a name or comment of a field's own that is not
// the entry's, byte for byte.
std::optional<std::string_view> Zip64Field(std::string_view fields, std::string_view file,
                                           std::string_view comment) {
  if (fields.size() > BundleArchive::largestExtraFields) {
    Refuse(fmt::format("its file {} carries {} bytes of extra fields, more than {}", file, fields.size(),
                       BundleArchive::largestExtraFields));
  }
  std::optional<std::string_view> zip64;
  for (std::size_t at = 0; at < fields.size();) {
    const std::size_t size = at + 4 <= fields.size() ? Little(fields, at + 2, 2) : fields.size();
    if (!Fits(at + 4, size, fields.size()) || (Little(fields, at, 2) == zip64Field && zip64))
      Refuse(fmt::format("the extra fields of its file {} are malformed", file));
    const std::string_view field = fields.substr(at + 4, size);
    // A version, the checksum of what the entry holds, and the text.
    constexpr std::size_t textAt = 5;
    if (Little(fields, at, 2) == zip64Field) zip64 = field;
    if (Little(fields, at, 2) == unicodeNameField && (size < textAt || field.substr(textAt) != file))
      Refuse(fmt::format("an extra field of its file {} names it otherwise", file));
    if (Little(fields, at, 2) == unicodeCommentField && (size < textAt || field.substr(textAt) != comment))
      Refuse(fmt::format("an extra field of its file {} gives it another comment", file));
    at += 4 + size;
  }
  return zip64;
}

// Puts the zip64 field's values in place of those that say they are there, in order. A field that holds
// anything else is refused.
void TakeFromZip64(std::optional<std::string_view> field, std::span<std::uint64_t* const> values,
                   std::string_view file) {
  std::size_t at = 0;
  for (std::uint64_t* value : values) {
    if (*value != inZip64) continue;
    if (!field || !Fits(at, 8, field->size()))
      Refuse(fmt::format("the zip64 field of its file {} lacks what is left to it", file));
    *value = Little(*field, at, 8);
    at += 8;
  }
  if (field && at != field->size())
    Refuse(fmt::format("the zip64 field of its file {} holds what nothing leaves to it", file));
}

// The closing record whose comment runs to the last byte. Where two could be, the zip reads in two ways.
std::size_t FindClosingRecord(std::string_view bytes) {
  constexpr std::string_view signature = "PK\x05\x06";
  if (bytes.size() < closingSize) Refuse("no closing record ends it");
  const std::size_t earliest = bytes.size() - std::min(bytes.size(), closingSize + longestComment);
  std::optional<std::size_t> found;
  int records = 0;
  for (std::size_t at = bytes.find(signature, earliest); at <= bytes.size() - closingSize;
       at = bytes.find(signature, at + 1)) {
    if (at + closingSize + Little(bytes, at + 20, 2) != bytes.size()) continue;
    ++records;
    found = at;
  }
  if (!found) Refuse("no closing record ends it");
  if (records > 1) Refuse(fmt::format("{} closing records could each end it, where a zip has one", records));
  return *found;
}

// What the closing records say of the directory.
struct Directory {
  std::uint64_t files = 0;
  std::uint64_t size = 0;
  std::uint64_t at = 0;
  // Where the closing records begin: the short one, or the zip64 record before it.
  std::uint64_t end = 0;
};

Directory ReadZip64Records(std::string_view bytes, std::size_t closingAt, const Directory& closing) {
  if (closingAt < zip64LocatorSize || Little(bytes, closingAt - zip64LocatorSize, 4) != zip64LocatorSignature)
    Refuse("its closing record leaves its directory to zip64 records that are not there");
  const std::size_t locatorAt = closingAt - zip64LocatorSize;
  if (Little(bytes, locatorAt + 4, 4) != 0 || Little(bytes, locatorAt + 16, 4) != 1)
    Refuse("it is one part of a zip on several disks");
  const std::uint64_t recordAt = Little(bytes, locatorAt + 8, 8);
  if (locatorAt < zip64RecordSize || recordAt != locatorAt - zip64RecordSize ||
      Little(bytes, recordAt, 4) != zip64RecordSignature ||
      Little(bytes, recordAt + 4, 8) != zip64RecordSize - 12)
    Refuse("its zip64 record is not directly before its closing record");
  if (Little(bytes, recordAt + 16, 4) != 0 || Little(bytes, recordAt + 20, 4) != 0)
    Refuse("it is one part of a zip on several disks");
  const Directory zip64{Little(bytes, recordAt + 32, 8), Little(bytes, recordAt + 40, 8),
                        Little(bytes, recordAt + 48, 8), recordAt};
  if (Little(bytes, recordAt + 24, 8) != zip64.files ||
      (closing.files != inZip64Count && closing.files != zip64.files) ||
      (closing.size != inZip64 && closing.size != zip64.size) ||
      (closing.at != inZip64 && closing.at != zip64.at))
    Refuse("its zip64 record and its closing record disagree");
  return zip64;
}

Directory ReadClosingRecords(std::string_view bytes, std::size_t closingAt) {
  const std::string_view record = bytes.substr(closingAt, closingSize);
  if (Little(record, 4, 2) != 0 || Little(record, 6, 2) != 0)
    Refuse("it is one part of a zip on several disks");
  const Directory closing{Little(record, 10, 2), Little(record, 12, 4), Little(record, 16, 4), closingAt};
  if (Little(record, 8, 2) != closing.files) Refuse("its closing record counts its files in two ways");
  // Zip64 records that nothing is left to are a second account of the directory. Writers to a pipe leave
  // them all the same, saying what the closing record says; read, they must, so that a reader that takes
  // either account finds one directory.
  const bool hasZip64Records = closingAt >= zip64LocatorSize &&
                               Little(bytes, closingAt - zip64LocatorSize, 4) == zip64LocatorSignature;
  if (closing.files == inZip64Count || closing.size == inZip64 || closing.at == inZip64 || hasZip64Records)
    return ReadZip64Records(bytes, closingAt, closing);
  return closing;
}

// Whether the bytes spell UTF-8 as it is written: no code point in more bytes than it needs, none of the
// halves of UTF-16's pairs, none beyond U+10FFFF.
bool IsUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned first = byte(at);
    const std::size_t length = first < 0x80       ? 1
                               : first >> 5 == 6  ? 2
                               : first >> 4 == 14 ? 3
                               : first >> 3 == 30 ? 4
                                                  : 0;
    if (length == 0 || at + length > text.size()) return false;
    std::uint32_t point = length == 1 ? first : first & (0x7f >> length);
    for (std::size_t i = 1; i < length; ++i) {
      if (byte(at + i) >> 6 != 2) return false;
      point = point << 6 | (byte(at + i) & 0x3f);
    }
    constexpr std::uint32_t leastOf[] = {0, 0, 0x80, 0x800, 0x10000};
    if (point < leastOf[length] || point > 0x10ffff || (point >= 0xd800 && point <= 0xdfff)) return false;
    at += length;
  }
  return true;
}

// Refuses a name that a reader that unpacks files onto a disk would put elsewhere than beneath the folder it
// unpacks into, or onto another file's place: one that is not a plain relative path of parts between "/",
// with a folder's ending in "/". Some cut a name at a zero byte, or take a backslash for "/".
void CheckName(std::string_view name) {
  const auto refuse = [&](std::string_view why) {
    Refuse(fmt::format("the name of its file {} {}", name, why));
  };
  if (name.empty()) refuse("is empty");
  // Shown whole, the name would be cut at it.
  if (name.find('\0') != name.npos)
    Refuse(fmt::format("a name in it holds a zero byte, after {}", name.substr(0, name.find('\0'))));
  if (name.find('\\') != name.npos) refuse("holds a backslash");
  if (name.starts_with('/')) refuse("starts at the root");
  if (name.size() >= 2 && name[1] == ':' && std::isalpha(static_cast<unsigned char>(name[0])))
    refuse("starts with a drive");
  const std::string_view path = name.ends_with('/') ? name.substr(0, name.size() - 1) : name;
  for (std::size_t from = 0; from <= path.size();) {
    const std::size_t to = std::min(path.find('/', from), path.size());
    const std::string_view part = path.substr(from, to - from);
    if (part.empty() || part == "." || part == "..")
      refuse(part.empty() ? "has an empty part" : fmt::format("has a part \"{}\"", part));
    from = to + 1;
  }
}

// Refuses a descriptor that is not there or disagrees with the entry: one with the signature, or without.
std::uint64_t DescriptorEnd(std::string_view bytes, std::uint64_t at, std::uint64_t before, bool isWide,
                            const BundleArchive::Entry& entry) {
  const int width = isWide ? 8 : 4;
  const auto agrees = [&](std::uint64_t from) {
    return Fits(from, 4 + 2 * width, before) && Little(bytes, from, 4) == entry.crc &&
           Little(bytes, from + 4, width) == entry.packedSize &&
           Little(bytes, from + 4 + width, width) == entry.size;
  };
  if (Fits(at, 4, before) && Little(bytes, at, 4) == descriptorSignature && agrees(at + 4))
    return at + 8 + 2 * width;
  if (agrees(at)) return at + 4 + 2 * width;
  Refuse(
      fmt::format("the descriptor after its file {} is not there or disagrees with its entry", entry.name));
}

// Checks the file's own header against its entry, whose comment that is, and where its data ends. `before` is
// where the directory starts.
std::uint64_t CheckHeader(std::string_view bytes, std::uint64_t localAt, std::uint16_t flags,
                          std::string_view comment, BundleArchive::Entry& entry, std::uint64_t before) {
  const auto disagree = [&](std::string_view what) {
    Refuse(fmt::format("the header of its file {} disagrees with its entry on the {}", entry.name, what));
  };
  if (!Fits(localAt, localSize, before) || Little(bytes, localAt, 4) != localSignature)
    Refuse(fmt::format("its file {} has no header where its entry says", entry.name));
  const std::uint64_t nameSize = Little(bytes, localAt + 26, 2), fieldsSize = Little(bytes, localAt + 28, 2);
  if (!Fits(localAt + localSize, nameSize + fieldsSize, before))
    Refuse(fmt::format("its file {} runs into its directory", entry.name));
  if (bytes.substr(localAt + localSize, nameSize) != entry.name) disagree("name");
  if (Little(bytes, localAt + 6, 2) != flags) disagree("flags");
  if (Little(bytes, localAt + 8, 2) != entry.method) disagree("method");

  const std::optional<std::string_view> zip64 =
      Zip64Field(bytes.substr(localAt + localSize + nameSize, fieldsSize), entry.name, comment);
  std::uint64_t crc = Little(bytes, localAt + 14, 4), packedSize = Little(bytes, localAt + 18, 4),
                size = Little(bytes, localAt + 22, 4);
  // A header's zip64 field holds both sizes, the unpacked first, whichever it is asked for. Where the header
  // holds a size itself, the field holds the same, or a reader of the field would read other bytes.
  if (zip64 && zip64->size() == 16) {
    const std::uint64_t zip64Size = Little(*zip64, 0, 8), zip64PackedSize = Little(*zip64, 8, 8);
    if ((size != inZip64 && size != zip64Size) || (packedSize != inZip64 && packedSize != zip64PackedSize)) {
      Refuse(
          fmt::format("the zip64 field of its file {} disagrees with its header on the sizes", entry.name));
    }
    size = zip64Size;
    packedSize = zip64PackedSize;
  } else {
    std::uint64_t* const sizes[] = {&size, &packedSize};
    TakeFromZip64(zip64, sizes, entry.name);
  }
  // With a descriptor after the data, the header may leave each of them at zero.
  const bool hasDescriptor = flags & descriptorFlag;
  const auto isAgreed = [&](std::uint64_t local, std::uint64_t declared) {
    return local == declared || (hasDescriptor && local == 0);
  };
  if (!isAgreed(crc, entry.crc)) disagree("checksum");
  if (!isAgreed(packedSize, entry.packedSize)) disagree("packed size");
  if (!isAgreed(size, entry.size)) disagree("size");

  entry.dataAt = localAt + localSize + nameSize + fieldsSize;
  if (!Fits(entry.dataAt, entry.packedSize, before))
    Refuse(fmt::format("its file {} runs into its directory", entry.name));
  const std::uint64_t end = entry.dataAt + entry.packedSize;
  return hasDescriptor ? DescriptorEnd(bytes, end, before, zip64.has_value(), entry) : end;
}

// How many blocks a deflated file may run to. Building the codes of a block of its own costs zlib about
// as much as unpacking a few kilobytes, so a stream padded with such blocks would cost far more than its
// content is worth; a stored or fixed-code block costs next to nothing, but still takes a step. A deflater
// starts a block where new codes pack what follows better, which rarely pays for less than a kilobyte,
// though the most thorough split a small file of changing content into a few; besides, a writer that flushes
// leaves an empty stored block, and one may end with an empty block of either kind.
struct Blocks {
  std::uint64_t coded = 0;
  std::uint64_t plain = 0;
};

// What reading costs one core at the most, in picoseconds, as measured on inflating streams made to cost the
// most: zlib spends about 7.4 ns on a byte that a letter of a code of 10 bits or more spells, as its first
// table does not hold those codes, which takes 10 bits; 2.3 to 2.7 ns on a byte of a copy, even the cheapest;
// 4.7 us on building the largest tables of a block of codes of its own; 25 ns on a block of the fixed codes
// or a stored one; and about 3 us on a file, for its state, its window and what it unpacks to. Checking what
// is stored costs half a nanosecond a byte, and opening about one a byte of what is not the files' data,
// which is counted twice over for the sorting of names alike but for their ends.
struct Costs {
  static constexpr std::uint64_t ofUnpackedByte = 2'500, ofPackedByte = 4'000, ofCodedBlock = 5'000'000,
                                 ofPlainBlock = 30'000, ofDeflatedFile = 3'000'000, ofStoredByte = 500,
                                 ofStoredFile = 1'000'000, ofOpeningByte = 2'000;
  // What opening a bundle and reading every file it holds may cost, together.
  static constexpr std::uint64_t atTheMost = 125'000'000'000;
};

// A file may hold two blocks of codes of their own, as the most thorough deflaters split even a kilobyte in
// two, and its share, by what it unpacks to, of 8192 more among the archive's deflated files, or among 16 MiB
// where they unpack to more; and four plain blocks, and one more for every 128 bytes.
constexpr std::uint64_t ownCoded = 2, ownPlain = 4;
Blocks BlocksAllowed(std::uint64_t size, std::uint64_t deflatedContent) {
  constexpr std::uint64_t sharedCoded = 8192, plainEvery = 128;
  const std::uint64_t sharedAmong = std::min(deflatedContent, BundleArchive::largestContent);
  return {ownCoded + (sharedAmong == 0 ? 0 : size * sharedCoded / sharedAmong), ownPlain + size / plainEvery};
}

std::uint64_t WorkOf(const Blocks& blocks) {
  return blocks.coded * Costs::ofCodedBlock + blocks.plain * Costs::ofPlainBlock;
}

// What the blocks that a file may run to cost: those that are its own, and its share of the rest.
struct BlocksWork {
  std::uint64_t own = 0, shared = 0;

  explicit BlocksWork(const Blocks& allowed)
      : own(WorkOf({ownCoded, ownPlain})),
        shared(WorkOf({allowed.coded - ownCoded, allowed.plain - ownPlain})) {}
};

// That part of the work, where all of its kind comes to the total and only so much is left for it.
std::uint64_t PartOf(std::uint64_t work, std::uint64_t total, std::uint64_t left) {
  if (total <= left) return work;
  return static_cast<std::uint64_t>(static_cast<double>(work) * static_cast<double>(left) /
                                    static_cast<double>(total));
}

// What reading the entry may cost at the most, but for its blocks: whatever it is deflated into, its stream
// reads no more bytes than it declares, and makes no more than it declares.
std::uint64_t WorkBeyondBlocks(const BundleArchive::Entry& entry) {
  if (entry.size > BundleArchive::largestContent) return Costs::ofStoredFile;
  if (entry.method == stored) return Costs::ofStoredFile + entry.size * Costs::ofStoredByte;
  return Costs::ofDeflatedFile + entry.size * Costs::ofUnpackedByte + entry.packedSize * Costs::ofPackedByte;
}

class Inflater {
 public:
  Inflater() {
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) throw std::bad_alloc();
  }
  ~Inflater() { inflateEnd(&stream); }
  Inflater(const Inflater&) = delete;
  Inflater& operator=(const Inflater&) = delete;

  // Inflates the input into the output block by block, stopping after each block's header and at its end.
  // Throws `Damaged` unless it inflates to exactly the output's size and ends with its last byte, in no more
  // blocks than allowed, which cost no more than that.
  void Fill(std::string_view input, std::string& output, const Blocks& allowed, std::uint64_t allowedWork) {
    // Of what zlib reports in `data_type`: the bits it holds unread, and where it stopped.
    constexpr int heldBits = 63, atBlockStart = 128, afterHeader = 256;
    // A stored block's header takes 3 bits, up to 7 to reach a byte and 32 for its length; a fixed-code
    // block's 3. Any block that brings its own codes needs far more to describe them.
    constexpr std::uint64_t longestPlainHeader = 42;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
    stream.avail_in = static_cast<uInt>(input.size());
    stream.next_out = reinterpret_cast<Bytef*>(output.data());
    stream.avail_out = static_cast<uInt>(output.size());
    Blocks held;
    std::uint64_t blockAt = 0;
    for (;;) {
      const int result = inflate(&stream, Z_TREES);
      if (result == Z_STREAM_END) break;
      // Stopping where it was asked to can take no byte, as after an empty block, which zlib calls an error.
      const bool hasStopped = stream.data_type & (atBlockStart | afterHeader);
      if (result != Z_OK && !(result == Z_BUF_ERROR && hasStopped))
        throw BundleArchive::Damaged("it does not unpack to its size");
      // Each stop makes some headway; one that stops nowhere ran out of input or of room, which the next
      // would report.
      const std::uint64_t bitsRead = stream.total_in * 8 - (stream.data_type & heldBits);
      if (stream.data_type & atBlockStart) {
        blockAt = bitsRead;
      } else if (stream.data_type & afterHeader) {
        ++(bitsRead - blockAt > longestPlainHeader ? held.coded : held.plain);
        if (held.coded > allowed.coded || held.plain > allowed.plain || WorkOf(held) > allowedWork) {
          throw BundleArchive::Damaged(
              fmt::format("it is deflated into more blocks than its {} bytes need", output.size()));
        }
      }
    }
    if (stream.avail_in != 0 || stream.avail_out != 0)
      throw BundleArchive::Damaged("it does not unpack to its size");
  }

 private:
  z_stream stream{};
};

std::string Deflated(std::string_view content) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY) !=
      Z_OK)
    throw std::bad_alloc();
  const std::unique_ptr<z_stream, decltype(&deflateEnd)> ending(&stream, deflateEnd);
  std::string packed(deflateBound(&stream, content.size()), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(content.data()));
  stream.avail_in = static_cast<uInt>(content.size());
  stream.next_out = reinterpret_cast<Bytef*>(packed.data());
  stream.avail_out = static_cast<uInt>(packed.size());
  if (deflate(&stream, Z_FINISH) != Z_STREAM_END) throw std::bad_alloc();
  packed.resize(stream.total_out);
  return packed;
}

}  // namespace

std::string BundleArchive::Write(std::string_view comment, const Files& files) {
  // 1 January 2020, midnight.
  constexpr std::uint16_t version = 20, madeOnUnix = 3 << 8 | 63, time = 0,
                          date = (2020 - 1980) << 9 | 1 << 5 | 1;
  constexpr std::uint32_t readableByAll = 0100666u << 16;
  constexpr std::size_t storedWhenAtMost = 8192;
  if (files.size() >= inZip64Count || comment.size() > longestComment)
    throw std::length_error("it holds too many files, or its name is too long");
  std::string zip, directory;
  for (const auto& [name, content] : files) {
    if (name.size() > 0xffff || content.size() >= inZip64 / 2 || zip.size() >= inZip64)
      throw std::length_error("its file " + name + " is too large");
    std::string packed = Deflated(content);
    const bool isStored = content.size() <= storedWhenAtMost && packed.size() >= content.size() &&
                          packed.size() <= storedWhenAtMost;
    if (isStored) packed = content;
    const bool isAscii =
        std::ranges::all_of(name, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    const std::uint16_t flags = (isStored ? 0 : hardestFlag) | (isAscii ? 0 : utf8Flag);
    const auto describe = [&](std::string& out) {
      PutLittle(out, version, 2);
      PutLittle(out, flags, 2);
      PutLittle(out, isStored ? stored : deflated, 2);
      PutLittle(out, time, 2);
      PutLittle(out, date, 2);
      PutLittle(out, crc32_z(0, reinterpret_cast<const Bytef*>(content.data()), content.size()), 4);
      PutLittle(out, packed.size(), 4);
      PutLittle(out, content.size(), 4);
      PutLittle(out, name.size(), 2);
      PutLittle(out, 0, 2);  // extra fields
    };
    PutLittle(directory, entrySignature, 4);
    PutLittle(directory, madeOnUnix, 2);
    describe(directory);
    PutLittle(directory, 0, 2);  // comment
    PutLittle(directory, 0, 2);  // disk
    PutLittle(directory, 0, 2);  // internal attributes
    PutLittle(directory, readableByAll, 4);
    PutLittle(directory, zip.size(), 4);
    directory += name;

    PutLittle(zip, localSignature, 4);
    describe(zip);
    zip += name;
    zip += packed;
  }
  if (zip.size() + directory.size() >= inZip64) throw std::length_error("its files are too large");
  const std::size_t directoryAt = zip.size();
  zip += directory;
  PutLittle(zip, closingSignature, 4);
  PutLittle(zip, 0, 4);  // disks
  PutLittle(zip, files.size(), 2);
  PutLittle(zip, files.size(), 2);
  PutLittle(zip, directory.size(), 4);
  PutLittle(zip, directoryAt, 4);
  PutLittle(zip, comment.size(), 2);
  zip += comment;
  return zip;
}

BundleArchive::BundleArchive(std::string bytes) : bytes_(std::move(bytes)) {
  const std::size_t closingAt = FindClosingRecord(bytes_);
  comment_ = std::string_view(bytes_).substr(closingAt + closingSize);
  try {
    // Readers that look for the last record, whatever its comment says, would take one that lies in the
    // comment, or that begins in the record and runs on into it.
    if (std::string_view(bytes_).find("PK\x05\x06", closingAt + 1) != std::string_view::npos)
      Refuse("the comment of its closing record holds another closing record");
    Index(closingAt);
  } catch (Refused& refusal) {
    refusal.comment = comment_;
    throw;
  }
}

void BundleArchive::Index(std::size_t closingAt) {
  const std::string_view bytes = bytes_;
  const Directory directory = ReadClosingRecords(bytes, closingAt);
  if (directory.files > largestFileCount)
    Refuse(fmt::format("it holds {} files, more than {}", directory.files, largestFileCount));
  if (!Fits(directory.at, directory.size, directory.end) || directory.at + directory.size != directory.end)
    Refuse("its directory does not end where its closing records begin");
  if (directory.files * entrySize > directory.size)
    Refuse(fmt::format("its directory is too short for the {} files it counts", directory.files));

  // One pass over the entries, each within the directory.
  struct Local {
    std::uint64_t at = 0;
    std::uint16_t flags = 0;
    std::string_view comment;
  };
  std::vector<Local> locals;
  std::optional<bool> beyondAsciiInUtf8;
  entries_.reserve(directory.files);
  locals.reserve(directory.files);
  std::uint64_t at = directory.at;
  for (std::uint64_t i = 0; i < directory.files; ++i) {
    if (!Fits(at, entrySize, directory.end) || Little(bytes, at, 4) != entrySignature)
      Refuse(fmt::format("its directory holds fewer entries than the {} it counts", directory.files));
    const std::uint64_t nameSize = Little(bytes, at + 28, 2), fieldsSize = Little(bytes, at + 30, 2),
                        commentSize = Little(bytes, at + 32, 2);
    if (!Fits(at + entrySize, nameSize + fieldsSize + commentSize, directory.end))
      Refuse(fmt::format("its directory holds fewer entries than the {} it counts", directory.files));
    if (nameSize > longestName)
      Refuse(fmt::format("a name in it is {} bytes long, more than {}", nameSize, longestName));
    Entry& entry =
        entries_.emplace_back(Entry{.name = bytes.substr(at + entrySize, nameSize),
                                    .method = static_cast<std::uint16_t>(Little(bytes, at + 10, 2)),
                                    .crc = static_cast<std::uint32_t>(Little(bytes, at + 16, 4)),
                                    .packedSize = Little(bytes, at + 20, 4),
                                    .size = Little(bytes, at + 24, 4)});
    CheckName(entry.name);
    const auto flags = static_cast<std::uint16_t>(Little(bytes, at + 8, 2));
    std::uint64_t localAt = Little(bytes, at + 42, 4);
    if (Little(bytes, at + 34, 2) != 0) Refuse("it is one part of a zip on several disks");
    std::uint64_t* const deferred[] = {&entry.size, &entry.packedSize, &localAt};
    const std::string_view comment = bytes.substr(at + entrySize + nameSize + fieldsSize, commentSize);
    TakeFromZip64(Zip64Field(bytes.substr(at + entrySize + nameSize, fieldsSize), entry.name, comment),
                  deferred, entry.name);
    // A name beyond ASCII is UTF-8 where its flag says so, and otherwise in an encoding that each reader
    // chooses, so in two names that differ in their flags two readers could read one.
    if (!std::ranges::all_of(entry.name, [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
      const bool isUtf8 = flags & utf8Flag;
      if (isUtf8 && !IsUtf8(entry.name))
        Refuse(fmt::format("the name of its file {} is marked as UTF-8, which it is not", entry.name));
      if (beyondAsciiInUtf8.value_or(isUtf8) != isUtf8)
        Refuse("some of its names beyond ASCII are marked as UTF-8 and some are not");
      beyondAsciiInUtf8 = isUtf8;
    }
    // Made on Unix or macOS, an entry's attributes hold the file's mode, and a link's content is where it
    // leads: those who unpack it make the link, and read there the bytes of another file.
    constexpr std::uint64_t onUnix = 3, onMacos = 19, kindOfFile = 0170000, link = 0120000;
    const std::uint64_t madeOn = Little(bytes, at + 5, 1), mode = Little(bytes, at + 40, 2);
    if ((madeOn == onUnix || madeOn == onMacos) && (mode & kindOfFile) == link)
      Refuse(fmt::format("its file {} is a link", entry.name));
    // Some readers take an entry for a folder by its attributes, where it was made on Unix by its mode and
    // on the systems of FAT, HPFS or NTFS by its folder bit, and unpack no content for it.
    constexpr std::uint64_t folder = 0040000, folderBit = 0x10;
    constexpr std::uint64_t onFat = 0, onHpfs = 6, onNtfs = 11, onVfat = 14;
    const bool isMarkedFolder =
        madeOn == onUnix ? (mode & kindOfFile) == folder
                         : (madeOn == onFat || madeOn == onHpfs || madeOn == onNtfs || madeOn == onVfat) &&
                               (Little(bytes, at + 38, 1) & folderBit) != 0;
    if (isMarkedFolder && !entry.name.ends_with('/'))
      Refuse(fmt::format("its file {} is marked as a folder", entry.name));
    if (flags & encryptedFlags) Refuse(fmt::format("its file {} is encrypted", entry.name));
    if (entry.method != stored && entry.method != deflated)
      Refuse(fmt::format("its file {} is packed by {}, which bundles do not use", entry.name,
                         MethodName(entry.method)));
    if (entry.method == stored && entry.packedSize != entry.size)
      Refuse(fmt::format("its file {} is stored, but in fewer or more bytes than it holds", entry.name));
    // Unpacking takes as long as the packed bytes do, and for what deflates no smaller writers store it.
    if (entry.method == deflated && !CanDeflateInto(entry.size, entry.packedSize)) {
      Refuse(fmt::format("its file {} deflates {} bytes into {}, far more than deflating ever takes",
                         entry.name, entry.size, entry.packedSize));
    }
    if (entry.method == deflated) deflatedContent += std::min(entry.size, largestContent);
    locals.push_back({localAt, flags, comment});
    at += entrySize + nameSize + fieldsSize + commentSize;
  }
  if (at != directory.end)
    Refuse(fmt::format("its directory holds more entries than the {} it counts", directory.files));

  byName.resize(entries_.size());
  for (std::uint32_t i = 0; i < byName.size(); ++i) byName[i] = i;
  std::ranges::sort(byName, {}, [this](std::uint32_t i) { return entries_[i].name; });
  const auto same =
      std::ranges::adjacent_find(byName, {}, [this](std::uint32_t i) { return entries_[i].name; });
  if (same != byName.end()) Refuse(fmt::format("two of its files are named {}", entries_[*same].name));
  // Unpacked onto a disk, a folder and a file of its name would be one, and so would a file and the folder
  // that another file's path leads through. The first name within the folder is the folder's, if any is.
  for (const Entry& entry : entries_) {
    if (entry.name.ends_with('/')) continue;
    const std::string folder = std::string(entry.name) + "/";
    const auto within =
        std::ranges::lower_bound(byName, folder, {}, [this](std::uint32_t i) { return entries_[i].name; });
    if (within == byName.end() || !entries_[*within].name.starts_with(folder)) continue;
    if (entries_[*within].name == folder)
      Refuse(fmt::format("its file {0} and its folder {0}/ have one name", entry.name));
    Refuse(fmt::format("its file {} is a folder on the path of its file {}", entry.name,
                       entries_[*within].name));
  }

  // Each file's header, data and descriptor, which lie before the directory. As writers leave them, they fill
  // all that comes before it, one after the other: no byte there is another file's, or none's.
  struct Span {
    std::uint64_t from = 0, to = 0;
    std::uint32_t entry = 0;
  };
  std::vector<Span> spans;
  spans.reserve(entries_.size());
  for (std::uint32_t i = 0; i < entries_.size(); ++i) {
    spans.push_back(
        {locals[i].at,
         CheckHeader(bytes, locals[i].at, locals[i].flags, locals[i].comment, entries_[i], directory.at), i});
  }
  std::ranges::sort(spans, {}, &Span::from);
  std::uint64_t filled = 0;
  for (std::size_t i = 0; i < spans.size(); ++i) {
    if (spans[i].from < filled) {
      Refuse(fmt::format("its files {} and {} overlap", entries_[spans[i - 1].entry].name,
                         entries_[spans[i].entry].name));
    }
    if (spans[i].from > filled) {
      Refuse(fmt::format("the {} bytes before its file {} are no file's", spans[i].from - filled,
                         entries_[spans[i].entry].name));
    }
    filled = spans[i].to;
  }
  if (filled != directory.at)
    Refuse(fmt::format("the {} bytes before its directory are no file's", directory.at - filled));

  // Each file's stream reads no more than its packed size, so a read costs at the most what it makes and what
  // it reads, and its blocks. What that leaves is shared in among the deflated files, by what their blocks
  // may cost.
  std::uint64_t work = 0, packed = 0;
  for (const Entry& entry : entries_) {
    work += WorkBeyondBlocks(entry);
    packed += entry.packedSize;
    if (entry.method == deflated && entry.size <= largestContent) {
      const BlocksWork blocks(BlocksAllowed(entry.size, deflatedContent));
      ownBlocksWork += blocks.own;
      sharedBlocksWork += blocks.shared;
    }
  }
  work += (bytes.size() - packed) * Costs::ofOpeningByte;
  if (work > Costs::atTheMost) {
    Refuse(fmt::format("opening it and reading its files could take {} ms, more than a bundle may ({} ms)",
                       work / 1'000'000'000, Costs::atTheMost / 1'000'000'000));
  }
  workLeft = Costs::atTheMost - work;
}

const BundleArchive::Entry* BundleArchive::Find(std::string_view name) const {
  const auto found =
      std::ranges::lower_bound(byName, name, {}, [this](std::uint32_t i) { return entries_[i].name; });
  return found != byName.end() && entries_[*found].name == name ? &entries_[*found] : nullptr;
}

std::string BundleArchive::Read(const Entry& entry) const {
  if (entry.size > largestContent) {
    throw Damaged(fmt::format("it declares {} bytes, more than a bundle may hold", entry.size));
  }
  const std::string_view packed = std::string_view(bytes_).substr(entry.dataAt, entry.packedSize);
  std::string content;
  if (entry.method == stored) {
    content = packed;
  } else {
    content.resize(entry.size);
    const Blocks blocks = BlocksAllowed(entry.size, deflatedContent);
    // What is left for the blocks goes first to those that are the files' own, and then to the rest.
    const BlocksWork work(blocks);
    const std::uint64_t share =
        PartOf(work.own, ownBlocksWork, workLeft) +
        PartOf(work.shared, sharedBlocksWork, workLeft - std::min(workLeft, ownBlocksWork));
    Inflater().Fill(packed, content, blocks, share);
  }
  if (crc32_z(0, reinterpret_cast<const Bytef*>(content.data()), content.size()) != entry.crc)
    throw Damaged("its checksum does not match");
  return content;
}

}  // namespace rivetta
