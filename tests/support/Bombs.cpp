#include "support/Bombs.h"

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/platform/TextEncoding.h"

namespace rivetta {
namespace {

std::uint32_t Crc32(std::string_view bytes, std::size_t zeros = 0) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> entries{};
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t value = i;
      for (int bit = 0; bit < 8; ++bit) value = value & 1 ? 0xedb88320 ^ value >> 1 : value >> 1;
      entries[i] = value;
    }
    return entries;
  }();
  std::uint32_t crc = 0xffffffff;
  for (const char byte : bytes) crc = table[(crc ^ static_cast<std::uint8_t>(byte)) & 0xff] ^ crc >> 8;
  for (std::size_t i = 0; i < zeros; ++i) crc = table[crc & 0xff] ^ crc >> 8;
  return ~crc;
}

// Deflate's bits run from the lowest bit of each byte; its codes go in from their highest bit.
class BitWriter {
 public:
  void Code(unsigned code, int length) {
    for (int i = length - 1; i >= 0; --i) Bit(code >> i & 1);
  }
  void Value(unsigned value, int length) {
    for (int i = 0; i < length; ++i) Bit(value >> i & 1);
  }
  // Up to the next byte.
  void Align() {
    if (used > 0) Value(0, 8 - used);
  }
  std::size_t bits() const { return bytes.size() * 8 - (used == 0 ? 0 : 8 - used); }
  std::string Take() { return std::move(bytes); }

 private:
  void Bit(unsigned bit) {
    if (used == 0) bytes.push_back(0);
    bytes.back() = static_cast<char>(static_cast<unsigned>(bytes.back()) | bit << used);
    used = (used + 1) % 8;
  }

  std::string bytes;
  int used = 0;
};

// One block with the fixed codes: a zero, then copies of 258 bytes from one byte back.
std::string DeflatedZeros(std::size_t count) {
  constexpr unsigned zero = 0x30, longestCopy = 0xc5, nearest = 0, end = 0;
  constexpr std::size_t copied = 258;
  BitWriter bits;
  bits.Value(1, 1);  // the last block
  bits.Value(1, 2);  // of fixed codes
  if (count > 0) bits.Code(zero, 8);
  const std::size_t rest = count > 0 ? count - 1 : 0;
  for (std::size_t i = 0; i < rest / copied; ++i) {
    bits.Code(longestCopy, 8);
    bits.Code(nearest, 5);
  }
  for (std::size_t i = 0; i < rest % copied; ++i) bits.Code(zero, 8);
  bits.Code(end, 7);
  return bits.Take();
}

void Little(std::string& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(value >> 8 * i & 0xff));
}

constexpr std::size_t closingRecordSize = 22;

void ShortClosingRecord(std::string& out, std::size_t files, std::size_t directorySize,
                        std::size_t directoryAt, std::size_t commentSize) {
  Little(out, 0x06054b50, 4);
  Little(out, 0, 4);  // disks
  Little(out, files, 2);
  Little(out, files, 2);
  Little(out, directorySize, 4);
  Little(out, directoryAt, 4);
  Little(out, commentSize, 2);
}

// What a file's header says of it.
struct Described {
  std::string_view name;
  std::uint16_t method = 0;
  std::uint32_t crc = 0;
  std::size_t packedSize = 0, size = 0;
};

// The header of a file of 1 January 2020, as it opens the file or describes it in the directory.
void Header(std::string& out, bool isLocal, const Described& file, std::size_t offset) {
  constexpr std::uint32_t version = 20, firstOf2020 = 0x5021;
  Little(out, isLocal ? 0x04034b50 : 0x02014b50, 4);
  if (!isLocal) Little(out, version, 2);
  Little(out, version, 2);
  Little(out, 0, 2);  // flags
  Little(out, file.method, 2);
  Little(out, 0, 2);  // midnight
  Little(out, firstOf2020, 2);
  Little(out, file.crc, 4);
  Little(out, file.packedSize, 4);
  Little(out, file.size, 4);
  Little(out, file.name.size(), 2);
  Little(out, 0, 2);  // extra fields
  if (!isLocal) {
    Little(out, 0, 2);  // comment
    Little(out, 0, 2);  // disk
    Little(out, 0, 2);  // internal attributes
    Little(out, 0, 4);  // external attributes
    Little(out, offset, 4);
  }
  out += file.name;
}

void StoredHeader(std::string& out, bool isLocal, std::string_view name, std::string_view content,
                  std::size_t offset) {
  Header(out, isLocal, {name, 0, Crc32(content), content.size(), content.size()}, offset);
}

void Big(std::string& out, std::uint32_t value) {
  for (int i = 3; i >= 0; --i) out.push_back(static_cast<char>(value >> 8 * i & 0xff));
}

void PngChunk(std::string& out, std::string_view type, const std::string& data) {
  Big(out, static_cast<std::uint32_t>(data.size()));
  const std::string typed = std::string(type) + data;
  out += typed;
  Big(out, Crc32(typed));
}

}  // namespace

std::string Zip64ClosingRecords(std::size_t files, std::size_t directorySize, std::size_t directoryAt,
                                std::size_t at) {
  std::string records;
  Little(records, 0x06064b50, 4);
  Little(records, 44, 8);  // the size of the rest of the record
  Little(records, 45, 2);
  Little(records, 45, 2);
  Little(records, 0, 8);  // disks
  Little(records, files, 8);
  Little(records, files, 8);
  Little(records, directorySize, 8);
  Little(records, directoryAt, 8);

  Little(records, 0x07064b50, 4);
  Little(records, 0, 4);  // disk
  Little(records, at, 8);
  Little(records, 1, 4);  // disks
  return records;
}

std::string ZipOfZeros(const std::vector<std::pair<std::string, std::size_t>>& files,
                       const std::string& comment, const ZipClosing& closing, const ZipFields& fields) {
  constexpr std::uint32_t deflated = 8, version = 20, firstOf2020 = 0x5021;
  std::string zip;
  std::vector<std::string> entries;
  for (const auto& [name, size] : files) {
    const std::string packed = DeflatedZeros(size);
    const std::uint32_t offset = static_cast<std::uint32_t>(zip.size());
    const auto describe = [&](std::string& out, int fieldCount) {
      Little(out, deflated, 2);
      Little(out, 0, 2);
      Little(out, firstOf2020, 2);
      Little(out, Crc32({}, size), 4);
      Little(out, static_cast<std::uint32_t>(packed.size()), 4);
      Little(out, static_cast<std::uint32_t>(size), 4);
      Little(out, static_cast<std::uint32_t>(name.size()), 2);
      Little(out, 4 * fieldCount, 2);
    };
    // Empty fields of kinds that the zip library knows nothing of, the file's own apart from its entry's.
    const auto addFields = [](std::string& out, int count, std::uint16_t firstKind, int step) {
      for (int i = 0; i < count; ++i) {
        Little(out, static_cast<std::uint16_t>(firstKind + step * i), 2);
        Little(out, 0, 2);
      }
    };
    Little(zip, 0x04034b50, 4);
    Little(zip, version, 2);
    Little(zip, 0, 2);
    describe(zip, fields.local);
    zip += name;
    addFields(zip, fields.local, 0x1000, 1);
    zip += packed;

    std::string& entry = entries.emplace_back();
    Little(entry, 0x02014b50, 4);
    Little(entry, version, 2);
    Little(entry, version, 2);
    Little(entry, 0, 2);
    describe(entry, fields.central);
    Little(entry, fields.comment, 2);
    Little(entry, 0, 2);  // disk
    Little(entry, 0, 2);  // internal attributes
    Little(entry, 0, 4);  // external attributes
    Little(entry, offset, 4);
    entry += name;
    addFields(entry, fields.central, 0xffff, -1);
    entry.append(fields.comment, 'c');
  }
  // Whatever the closing records claim, the directory's entries are those of the files.
  std::string directory;
  for (const std::string& entry : entries) directory += entry;
  constexpr std::size_t largerRecordSize = 56, locatorSize = 20, commentSizeAt = 32;
  if (closing.directoryOverRecord && !entries.empty()) {
    const std::size_t lastAt = directory.size() - entries.back().size();
    std::string size;
    Little(size, fields.comment + largerRecordSize + locatorSize, 2);
    directory.replace(lastAt + commentSizeAt, 2, size);
  }
  const std::size_t directoryAt = zip.size();
  zip += directory;
  const std::size_t count = files.size();
  if (closing.zip64) {
    const std::size_t recordAt = zip.size();
    const std::size_t declaredSize =
        directory.size() + (closing.directoryOverRecord ? largerRecordSize + locatorSize : 0);
    zip += Zip64ClosingRecords(count, declaredSize, directoryAt, recordAt);
  }
  const bool saturated = closing.zip64 && !closing.claimedFiles;
  const std::size_t claimed = closing.claimedFiles.value_or(saturated ? 0xffff : count);
  // A second directory of the first files, and its own closing record, in the comment.
  std::string hidden;
  if (closing.hiddenEntries > 0) {
    const std::size_t hiddenAt = zip.size() + closingRecordSize * (closing.copies + 1);
    for (int i = 0; i < closing.hiddenEntries; ++i) hidden += entries.at(i);
    const std::size_t hiddenSize = hidden.size();
    ShortClosingRecord(hidden, closing.hiddenEntries, hiddenSize, hiddenAt, comment.size());
  }
  for (int copy = closing.copies; copy >= 0; --copy) {
    const std::size_t beyond = copy < closing.copies ? closing.copiesBeyond : 0;
    ShortClosingRecord(zip, claimed, saturated ? 0xffffffff : directory.size() + beyond,
                       saturated ? 0xffffffff : directoryAt,
                       hidden.size() + comment.size() + copy * closingRecordSize);
  }
  return zip + hidden + comment;
}

std::string FalseClosingRecord(std::uint16_t files, std::uint32_t directorySize) {
  std::string record;
  ShortClosingRecord(record, files, directorySize, 0, 0);
  return record;
}

std::string DirectoryOfNothing(std::size_t entries, std::uint16_t claimedFiles,
                               std::optional<std::uint32_t> directorySize, const std::string& comment) {
  constexpr std::uint32_t version = 20, firstOf1980 = 0x21;
  std::string zip;
  for (std::size_t i = 0; i < entries; ++i) {
    const std::string name = fmt::format("{:07x}", i);
    Little(zip, 0x02014b50, 4);
    Little(zip, version, 2);
    Little(zip, version, 2);
    Little(zip, 0, 2);  // flags
    Little(zip, 0, 2);  // stored
    Little(zip, 0, 2);  // midnight
    Little(zip, firstOf1980, 2);
    zip.append(12, '\0');  // checksum and sizes
    Little(zip, name.size(), 2);
    zip.append(16, '\0');  // extra field, comment, disk, attributes and where the file is
    zip += name;
  }
  ShortClosingRecord(zip, claimedFiles, directorySize.value_or(zip.size()), 0, comment.size());
  return zip + comment;
}

std::string ZipOfLongNames(std::size_t files, std::size_t nameSize, Spelling spelling, bool sharedHeader) {
  // Each name is its number, in digits of the spelling, after a run of the same filling.
  const auto nameOf = [&](std::size_t number) {
    std::string name;
    if (spelling == Spelling::alike) {
      for (; number > 0 || name.empty(); number /= 2) name.insert(0, number % 2 ? "FY" : "Ez");
      while (name.size() + 2 <= nameSize) name.insert(0, "Ez");
      if (name.size() < nameSize) name.insert(0, "_");
    } else {
      constexpr unsigned first = 0xb0, digits = 0x30;
      for (; number > 0 || name.empty(); number /= digits)
        name.insert(0, 1, static_cast<char>(first + number % digits));
      name.insert(0, nameSize - std::min(nameSize, name.size()), static_cast<char>(first));
    }
    return name;
  };
  std::string zip, directory;
  if (sharedHeader) StoredHeader(zip, true, "", "", 0);
  for (std::size_t i = 0; i < files; ++i) {
    const std::string name = nameOf(i);
    const std::size_t offset = sharedHeader ? 0 : zip.size();
    if (!sharedHeader) StoredHeader(zip, true, name, "", 0);
    StoredHeader(directory, false, name, "", offset);
  }
  const std::size_t directoryAt = zip.size();
  zip += directory;
  ShortClosingRecord(zip, files, directory.size(), directoryAt, 0);
  return zip;
}

std::string StoredZip(const std::vector<std::pair<std::string, std::string>>& files,
                      const std::string& comment) {
  std::string zip, directory;
  for (const auto& [name, content] : files) {
    StoredHeader(directory, false, name, content, zip.size());
    StoredHeader(zip, true, name, content, 0);
    zip += content;
  }
  const std::size_t directoryAt = zip.size();
  zip += directory;
  ShortClosingRecord(zip, files.size(), directory.size(), directoryAt, comment.size());
  return zip + comment;
}

std::string ZipHoldingAZip(std::size_t innerFiles) {
  std::vector<std::pair<std::string, std::string>> inner;
  for (std::size_t i = 0; i < innerFiles; ++i)
    inner.emplace_back(fmt::format("pictures/of-the-kitchen/{:04}.webp", i), "");
  return StoredZip({{"scene.json", "{}"}, {"archive.zip", StoredZip(inner)}});
}

std::string ZipOfEmptyBlocks(std::size_t blocks) {
  constexpr unsigned zero = 0x30, end = 0;
  constexpr std::uint16_t deflated = 8;
  BitWriter bits;
  for (std::size_t i = 0; i < blocks; ++i) {
    bits.Value(0, 1);  // not the last block
    bits.Value(1, 2);  // of fixed codes
    bits.Code(end, 7);
  }
  bits.Value(1, 1);
  bits.Value(1, 2);
  bits.Code(zero, 8);
  bits.Code(zero, 8);
  bits.Code(end, 7);
  const std::string packed = bits.Take();
  const Described file{"scene.json", deflated, Crc32({}, 2), packed.size(), 2};
  std::string zip, directory;
  Header(zip, true, file, 0);
  zip += packed;
  Header(directory, false, file, 0);
  const std::size_t directoryAt = zip.size();
  zip += directory;
  ShortClosingRecord(zip, 1, directory.size(), directoryAt, 0);
  return zip;
}

namespace {

// How many letters, lengths and the end (first), and distances, have a code of each length from 1 bit to 15,
// so that zlib builds about as many entries of its tables as it ever does: 850 of the 852 that it allows for
// the first, and all 592 for the second.
constexpr int largestTables[2][16] = {{0, 1, 1, 0, 1, 1, 1, 0, 0, 0, 47, 157, 73, 1, 1, 2},
                                      {0, 1, 1, 1, 0, 1, 0, 5, 13, 1, 1, 1, 1, 1, 1, 2}};

// One block, not the last, whose full codes of its own code nothing. In runs, 226 lengths of 8 bits and 60 of
// 9 for letters, lengths and its end, 2 of 4 bits and 28 of 5 for distances; spelt out, each in 4 bits, those
// of the largest tables, each kind's shortest first.
void EmptyCodedBlock(BitWriter& bits, bool isSpelt) {
  // The codes of the code lengths, complete: 8, 9 and repeats in 2 bits, 4 and 5 in 3.
  struct Length {
    unsigned code;
    int bits;
  };
  constexpr Length eight{0, 2}, nine{1, 2}, repeat{2, 2}, four{6, 3}, five{7, 3};
  // In the order that the header lists the code lengths' own lengths, up to that of 4.
  constexpr int listed[] = {2, 0, 0, 0, 2, 0, 2, 0, 0, 3, 0, 3};
  bits.Value(0, 1);
  bits.Value(2, 2);
  bits.Value(286 - 257, 5);
  bits.Value(30 - 1, 5);
  if (isSpelt) {
    // Each length 0 to 15 in 4 bits, in the order that the header lists them, and none of the repeats.
    bits.Value(19 - 4, 4);
    for (const int symbol : {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15})
      bits.Value(symbol < 16 ? 4 : 0, 3);
    int endLength = 0;
    for (const int(&counts)[16] : largestTables) {
      int symbol = 0;
      for (int length = 1; length < 16; ++length) {
        for (int i = 0; i < counts[length]; ++i, ++symbol) {
          bits.Code(static_cast<unsigned>(length), 4);
          if (&counts == &largestTables[0] && symbol == 256) endLength = length;
        }
      }
    }
    // The end, 256, has the first code of its length and one more for each letter of that length before it.
    unsigned endCode = 0;
    int before = 0;
    for (int length = 1; length < endLength; ++length) {
      endCode = (endCode + static_cast<unsigned>(largestTables[0][length])) << 1;
      before += largestTables[0][length];
    }
    endCode += static_cast<unsigned>(256 - before);
    bits.Code(endCode, endLength);
    return;
  }
  bits.Value(std::size(listed) - 4, 4);
  for (const int length : listed) bits.Value(static_cast<unsigned>(length), 3);
  const auto run = [&](Length length, int count) {
    bits.Code(length.code, length.bits);
    for (count -= 1; count > 0; count -= std::min(count, 6)) {
      const int repeats = count >= 3 ? std::min(count, 6) : count;
      if (repeats < 3) {
        for (int i = 0; i < repeats; ++i) bits.Code(length.code, length.bits);
        break;
      }
      bits.Code(repeat.code, repeat.bits);
      bits.Value(static_cast<unsigned>(repeats - 3), 2);
    }
  };
  run(eight, 226);
  run(nine, 60);
  run(four, 2);
  run(five, 28);
  // The end, 256, is the 31st of the 9-bit codes, which follow the 226 of 8.
  bits.Code(226 * 2 + 30, 9);
}

void EmptyStoredBlock(BitWriter& bits) {
  bits.Value(0, 3);
  bits.Align();
  bits.Value(0, 16);
  bits.Value(0xffff, 16);
}

}  // namespace

std::string EmptyBlocks(Padding padding, std::size_t count) {
  BitWriter bits;
  for (std::size_t i = 0; i < count; ++i) {
    if (padding == Padding::coded || padding == Padding::spelt) {
      EmptyCodedBlock(bits, padding == Padding::spelt);
    } else if (padding == Padding::fixed) {
      bits.Value(0, 1);
      bits.Value(1, 2);
      bits.Code(0, 7);
    } else {
      EmptyStoredBlock(bits);
    }
  }
  if (padding != Padding::stored && count > 0) EmptyStoredBlock(bits);
  return bits.Take();
}

std::string Deflated(std::string_view content) {
  z_stream stream{};
  deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
  std::string packed(deflateBound(&stream, content.size()), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(content.data()));
  stream.avail_in = static_cast<uInt>(content.size());
  stream.next_out = reinterpret_cast<Bytef*>(packed.data());
  stream.avail_out = static_cast<uInt>(packed.size());
  deflate(&stream, Z_FINISH);
  packed.resize(stream.total_out);
  deflateEnd(&stream);
  return packed;
}

std::string LevelText(std::size_t size, std::size_t seed) {
  std::string text;
  text.reserve(size + 64);
  for (std::size_t line = seed; text.size() < size; ++line)
    text +=
        fmt::format("{{\"cell\": {}, \"chip\": {}, \"layer\": {}}}\n", line % 81, line * 7 % 13, line % 3);
  text.resize(size);
  return text;
}

namespace {

// A file deflated into that stream, its header in the zip and its entry in the directory.
void AddDeflated(std::string& zip, std::string& directory, std::string_view name, std::string_view content,
                 std::string_view stream) {
  const Described file{name, 8, Crc32(content), stream.size(), content.size()};
  Header(directory, false, file, zip.size());
  Header(zip, true, file, zip.size());
  zip += stream;
}

// The zip of those files, with that directory after them and a closing record with that comment.
std::string Closed(std::string zip, const std::string& directory, std::size_t files,
                   std::string_view comment) {
  const std::size_t directoryAt = zip.size();
  zip += directory;
  ShortClosingRecord(zip, files, directory.size(), directoryAt, comment.size());
  return zip.append(comment);
}

}  // namespace

std::string ZipOfPaddedFiles(std::size_t files, std::size_t size, Padding padding,
                             std::optional<std::size_t> blocks, bool isNoise) {
  std::string zip, directory;
  std::uint32_t noise = 1;
  for (std::size_t i = 0; i < files; ++i) {
    std::string content = LevelText(size, i);
    if (isNoise) {
      for (char& byte : content) {
        noise = noise * 1103515245 + 12345;
        byte = static_cast<char>((noise >> 16 & 0xff) % 200);
      }
    }
    const std::string name = fmt::format("{}.json", i);
    const std::string packed = Deflated(content);
    std::size_t count = blocks.value_or(0);
    if (!blocks) {
      // What deflating may take, less the content's own and the block that ends the padding on a byte.
      const std::size_t room = size + size / 8 + 64 - std::min(size + size / 8 + 64, packed.size() + 5);
      const std::size_t bitsEach =
          padding == Padding::stored ? 40 : ((EmptyBlocks(padding, 64).size() - 5) * 8 + 63) / 64;
      count = (room * 8 - std::min<std::size_t>(room * 8, 7)) / bitsEach;
    }
    AddDeflated(zip, directory, name, content, EmptyBlocks(padding, count) + packed);
  }
  return Closed(std::move(zip), directory, files, "padded");
}

namespace {

// One block, the last, whose letters all have codes of 10 bits, and the end, a copy of 3 bytes and one of 258
// each of 2, with two distances of a bit, 1 and 2. It spells noise that way, but for as many copies of 258
// bytes of the byte before as keep it, with what comes before it, within that many bits.
std::string CostliestBlock(BitWriter& bits, std::size_t size, std::size_t bitsAtMost, std::uint32_t& noise) {
  // The code lengths in the order that the header lists them, all 4 bits, and then each length in 4.
  bits.Value(1, 1);
  bits.Value(2, 2);
  bits.Value(286 - 257, 5);
  bits.Value(2 - 1, 5);
  bits.Value(19 - 4, 4);
  for (const int symbol : {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15})
    bits.Value(symbol < 16 ? 4 : 0, 3);
  constexpr unsigned end = 256, copyOf3 = 257, copyOf258 = 285;
  for (unsigned symbol = 0; symbol < 286; ++symbol) {
    const bool isShort = symbol == end || symbol == copyOf3 || symbol == copyOf258;
    bits.Code(symbol < 256 ? 10 : isShort ? 2 : 0, 4);
  }
  bits.Code(1, 4);
  bits.Code(1, 4);
  // The three codes of 2 bits come first, in the order of their symbols, then the letters'.
  std::string content;
  content.reserve(size);
  while (content.size() < size) {
    // A letter takes 10 bits for a byte, a copy 3 for 258, and the end 2.
    const std::size_t left = size - content.size();
    if (!content.empty() && left >= 258 && bits.bits() + left * 10 + 2 > bitsAtMost) {
      bits.Code(0b10, 2);
      bits.Code(0, 1);
      content.append(258, content.back());
      continue;
    }
    noise = noise * 1103515245 + 12345;
    const auto byte = static_cast<unsigned>(noise >> 16 & 0xff);
    bits.Code(0b11'0000'0000 + byte, 10);
    content.push_back(static_cast<char>(byte));
  }
  bits.Code(0b00, 2);
  return content;
}

}  // namespace

std::string ZipOfCostliestFiles(std::size_t files, std::size_t size, std::size_t blocks) {
  std::string zip, directory;
  std::uint32_t noise = 1;
  for (std::size_t i = 0; i < files; ++i) {
    BitWriter bits;
    for (std::size_t block = 0; block < blocks; ++block) EmptyCodedBlock(bits, true);
    const std::string content = CostliestBlock(bits, size, (size + size / 8 + 64) * 8 - 7, noise);
    AddDeflated(zip, directory, fmt::format("{}.json", i), content, bits.Take());
  }
  return Closed(std::move(zip), directory, files, "costliest");
}

std::string BlackPng(int width, int height) {
  std::string header;
  Big(header, static_cast<std::uint32_t>(width));
  Big(header, static_cast<std::uint32_t>(height));
  header += std::string("\x08\x00\x00\x00\x00", 5);  // 8-bit grey, no interlacing

  // Each row starts with its filter, none.
  const std::size_t raw = static_cast<std::size_t>(height) * (static_cast<std::size_t>(width) + 1);
  std::string data = "\x78\x01" + DeflatedZeros(raw);
  Big(data, static_cast<std::uint32_t>(raw % 65521) << 16 | 1);

  std::string png = "\x89PNG\r\n\x1a\n";
  PngChunk(png, "IHDR", header);
  PngChunk(png, "IDAT", data);
  PngChunk(png, "IEND", "");
  return png;
}

std::string GltfOfPictures(const std::string& picture, int textures) {
  std::vector<std::string> materials;
  for (int i = 0; i < textures; ++i)
    materials.push_back(
        fmt::format(R"({{"pbrMetallicRoughness": {{"baseColorTexture": {{"index": {}}}}}}})", i));
  return fmt::format(R"({{"asset": {{"version": "2.0"}}, "scenes": [{{"nodes": []}}], "materials": [{}],
    "textures": [{}], "images": [{{"uri": "data:image/png;base64,{}"}}]}})",
                     fmt::join(materials, ", "),
                     fmt::join(std::vector<std::string>(textures, R"({"source": 0})"), ", "),
                     ToBase64(picture));
}

}  // namespace rivetta
