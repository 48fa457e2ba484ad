#include <fmt/core.h>
#include <gmock/gmock.h>
#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "services/bundles/files/AssetBundle.h"
#include "support/Bombs.h"
#include "support/Fakes.h"
#include "support/LogWatch.h"
#include "support/Resident.h"
#include "support/TestData.h"

namespace rivetta {
namespace {

void PutBytes(std::string& out, std::uint64_t value, int length) {
  for (int i = 0; i < length; ++i) out.push_back(static_cast<char>(value >> 8 * i & 0xff));
}

struct CraftedFile {
  std::string name;
  std::string content = "{}";
  // Stored, deflated (8), or any other that a row names, with the content as it is.
  std::uint16_t method = 0;
  // Zeros in the header where the checksum and the sizes go, and a descriptor after the data that holds them.
  bool hasDescriptor = false;
  std::string headerFields{};
  std::string entryFields{};
  std::string entryComment{};
  // Written before the file's header, and no part of any file.
  std::string before{};
  // In place of what deflating the content makes.
  std::string deflated{};
};

using Files = std::vector<CraftedFile>;

enum class Zip64Records { none, needed, unneeded };

// A zip as writers make one, file by file, with where each of its parts starts, so that a row can spoil it in
// one place.
struct CraftedZip {
  explicit CraftedZip(const Files& files, const std::string& comment = "crafted",
                      Zip64Records zip64 = Zip64Records::none) {
    std::string directory;
    std::vector<std::size_t> entriesInDirectory;
    for (const CraftedFile& file : files) {
      const std::string packed = file.method != 8        ? file.content
                                 : file.deflated.empty() ? Deflated(file.content)
                                                         : file.deflated;
      const auto crc = crc32(0, reinterpret_cast<const Bytef*>(file.content.data()),
                             static_cast<uInt>(file.content.size()));
      const auto describe = [&](std::string& out, bool isHeader, const std::string& fields) {
        PutBytes(out, 20, 2);
        PutBytes(out, file.hasDescriptor ? 8 : 0, 2);
        PutBytes(out, file.method, 2);
        PutBytes(out, 0, 4);  // the time and date
        const bool isLeftOut = isHeader && file.hasDescriptor;
        PutBytes(out, isLeftOut ? 0 : crc, 4);
        PutBytes(out, isLeftOut ? 0 : packed.size(), 4);
        PutBytes(out, isLeftOut ? 0 : file.content.size(), 4);
        PutBytes(out, file.name.size(), 2);
        PutBytes(out, fields.size(), 2);
      };
      bytes += file.before;
      entriesInDirectory.push_back(directory.size());
      PutBytes(directory, 0x02014b50, 4);
      PutBytes(directory, 0x031e, 2);
      describe(directory, false, file.entryFields);
      PutBytes(directory, file.entryComment.size(), 2);
      PutBytes(directory, 0, 8);  // disk and attributes
      PutBytes(directory, bytes.size(), 4);
      directory += file.name + file.entryFields + file.entryComment;

      headers.push_back(bytes.size());
      PutBytes(bytes, 0x04034b50, 4);
      describe(bytes, true, file.headerFields);
      bytes += file.name + file.headerFields + packed;
      descriptors.push_back(bytes.size());
      if (file.hasDescriptor) {
        PutBytes(bytes, 0x08074b50, 4);
        PutBytes(bytes, crc, 4);
        PutBytes(bytes, packed.size(), 4);
        PutBytes(bytes, file.content.size(), 4);
      }
    }
    directoryAt = bytes.size();
    for (const std::size_t at : entriesInDirectory) entries.push_back(directoryAt + at);
    bytes += directory;
    if (zip64 != Zip64Records::none) {
      zip64At = bytes.size();
      locatorAt = zip64At + 56;
      bytes += Zip64ClosingRecords(files.size(), directory.size(), directoryAt, zip64At);
    }
    closingAt = bytes.size();
    PutBytes(bytes, 0x06054b50, 4);
    PutBytes(bytes, 0, 4);  // disks
    PutBytes(bytes, files.size(), 2);
    PutBytes(bytes, files.size(), 2);
    PutBytes(bytes, directory.size(), 4);
    PutBytes(bytes, zip64 == Zip64Records::needed ? 0xffffffff : directoryAt, 4);
    PutBytes(bytes, comment.size(), 2);
    bytes += comment;
  }

  // Little-endian, as every number in a zip is.
  CraftedZip& Put(std::size_t at, std::uint64_t value, int length) {
    for (int i = 0; i < length; ++i) bytes[at + i] = static_cast<char>(value >> 8 * i & 0xff);
    return *this;
  }
  // At the same place in the file's header and in its entry.
  CraftedZip& PutInBoth(std::size_t file, std::size_t headerAt, std::uint64_t value, int length) {
    Put(headers[file] + headerAt, value, length);
    return Put(entries[file] + headerAt + 2, value, length);
  }

  std::string bytes;
  std::vector<std::size_t> headers, descriptors, entries;
  std::size_t directoryAt = 0, zip64At = 0, locatorAt = 0, closingAt = 0;
};

// Where the header of a file holds its flags, method, checksum, packed size and size; its entry holds each
// two bytes further on.
constexpr std::size_t flagsAt = 6, methodAt = 8, crcAt = 14, packedAt = 18, sizeAt = 22;

std::string Field(std::uint16_t kind, std::size_t size) {
  std::string field;
  PutBytes(field, kind, 2);
  PutBytes(field, size, 2);
  return field + std::string(size, '\0');
}

const Files twoFiles = {{"scene.json"}, {"layers/wall.txt", "wall"}};

// A zip of "{}" deflated as scene.json, which declares that it unpacks to this size, left to zip64 in its
// header and its entry.
CraftedZip Declaring(std::uint64_t size) {
  CraftedZip zip(
      Files{{.name = "scene.json", .method = 8, .headerFields = Field(1, 16), .entryFields = Field(1, 8)}});
  zip.PutInBoth(0, sizeAt, 0xffffffff, 4)
      .Put(zip.headers[0] + 30 + 10 + 4, size, 8)
      .Put(zip.headers[0] + 30 + 10 + 12, Deflated("{}").size(), 8)
      .Put(zip.entries[0] + 46 + 10 + 4, size, 8);
  return zip;
}

// A zip that a row has spoilt, and the warning it is refused with; or, where only reading the file finds it
// out, with which that file is not read.
struct Spoilt {
  std::string bytes;
  std::string warning;
  bool isFoundOnReading = false;
};

// Each is refused, or the file is not read, with its warning, once.
void ExpectEachRefused(std::span<const Spoilt> cases, const std::string& file = "scene.json") {
  for (const auto& [bytes, warning, isFoundOnReading] : cases) {
    SCOPED_TRACE(warning);
    LogWatch log;
    const Handle<AssetBundle> bundle = AssetBundle::LoadFromMemory(bytes);
    EXPECT_EQ(!!bundle, isFoundOnReading);
    if (bundle) {
      EXPECT_FALSE(bundle->Read(file).has_value());
      bundle->Unload();
    }
    EXPECT_EQ(log.Count(warning), 1) << (log.lines.empty() ? "" : log.lines[0]);
    EXPECT_EQ(log.Count("refused") + log.Count("damaged"), 1);
  }
}

// Each spoils an honest zip in one way, and each is refused, or, where only reading the file finds it out,
// that file is not read, with a warning that says why, once.
TEST(BundleArchive, RefusesEachWayOfBeingReadTwiceOrNotAtAll) {
  const CraftedZip honest(twoFiles);
  const std::size_t closing = honest.closingAt, commentSize = 7,
                    directorySize = honest.closingAt - honest.directoryAt;
  std::string twoRecords = CraftedZip(twoFiles, "").Put(closing + 20, 22, 2).bytes;
  twoRecords += twoRecords.substr(closing, 22);
  twoRecords.replace(twoRecords.size() - 2, 2, std::string(2, '\0'));

  const CraftedZip needed(twoFiles, "crafted", Zip64Records::needed);
  const CraftedZip inner(Files{{"b.txt", "bee"}});
  CraftedZip overlapping(Files{{"a.txt", inner.bytes.substr(0, inner.directoryAt)}, {"b.txt", "bee"}});
  overlapping.Put(overlapping.entries[1] + 42, overlapping.headers[0] + 30 + 5, 4);
  const std::string longName(1025, 'n');
  const std::string zip64Field = Field(1, 0);
  // Deflated blocks that each store nothing, before the one that holds the file.
  std::string emptyBlocks;
  for (int i = 0; i < 100; ++i) emptyBlocks += std::string("\0\0\0\xff\xff", 5);
  // Zip64 records that the closing record needs none of, as writers to a pipe leave them, but that say other
  // than it says, come twice, or lie within the directory, in the comment of its last entry.
  const CraftedZip unneeded(twoFiles, "crafted", Zip64Records::unneeded);
  std::string twice = unneeded.bytes;
  twice.insert(unneeded.closingAt, Zip64ClosingRecords(2, unneeded.zip64At - unneeded.directoryAt,
                                                       unneeded.directoryAt, unneeded.closingAt));
  CraftedZip withinTheDirectory(
      Files{{"scene.json"}, {.name = "layers/wall.txt", .entryComment = std::string(76, '\0')}});
  const std::size_t within = withinTheDirectory.closingAt - 76;
  withinTheDirectory.bytes.replace(
      within, 76,
      Zip64ClosingRecords(2, withinTheDirectory.closingAt - withinTheDirectory.directoryAt,
                          withinTheDirectory.directoryAt, within));
  // Deflated streams padded with empty blocks, in a file alone and in each of many: more blocks than the
  // content needs, each of which costs more than the content is worth.
  const auto padded = [](Padding padding, std::size_t blocks, const std::string& content) {
    return EmptyBlocks(padding, blocks) + Deflated(content);
  };
  const std::string zeros(320 << 10, '\0'), someZeros(64 << 10, '\0');
  Files manyCoded, manyFixed, manyStored;
  for (int i = 0; i < 16; ++i) {
    const std::string name = i == 0 ? "scene.json" : fmt::format("{}.json", i), text = LevelText(4096, i);
    manyCoded.push_back({.name = name,
                         .content = someZeros,
                         .method = 8,
                         .deflated = padded(Padding::coded, 600, someZeros)});
    manyFixed.push_back(
        {.name = name, .content = text, .method = 8, .deflated = padded(Padding::fixed, 40, text)});
    manyStored.push_back(
        {.name = name, .content = text, .method = 8, .deflated = padded(Padding::stored, 40, text)});
  }
  // The smallest entry is 46 bytes: this one has room for more.
  const CraftedZip longEntry(Files{{std::string(200, 'n')}});
  // A size so near the largest that a ninth more wraps round to nothing.
  const CraftedZip wrapping = Declaring(0xe38e38e38e38e38e - 56);
  const CraftedZip described(Files{{"scene.json", "{}", 0, true}}),
      deflatedAndDescribed(Files{{"scene.json", "{}", 8, true}});

  const Spoilt cases[] = {
      {honest.bytes + "!", "The bundle without a name is refused: no closing record ends it"},
      {CraftedZip(honest).Put(closing + 20, commentSize - 1, 2).bytes, "no closing record ends it"},
      {CraftedZip(honest).Put(closing + 20, commentSize + 1, 2).bytes, "no closing record ends it"},
      {honest.bytes.substr(0, 21), "no closing record ends it"},
      {twoRecords, "The bundle without a name is refused: 2 closing records could each end it"},
      {CraftedZip(honest).Put(closing + 4, 1, 2).bytes,
       "The bundle crafted is refused: it is one part of a zip"},
      {CraftedZip(honest).Put(closing + 8, 1, 2).bytes, "its closing record counts its files in two ways"},
      {CraftedZip(honest).Put(closing + 16, 0xffffffff, 4).bytes,
       "its closing record leaves its directory to zip64 records that are not there"},
      {CraftedZip(unneeded).Put(unneeded.zip64At + 24, 3, 8).Put(unneeded.zip64At + 32, 3, 8).bytes,
       "The bundle crafted is refused: its zip64 record and its closing record disagree"},
      {CraftedZip(unneeded).Put(unneeded.zip64At + 40, unneeded.zip64At - unneeded.directoryAt + 1, 8).bytes,
       "its zip64 record and its closing record disagree"},
      {CraftedZip(unneeded).Put(unneeded.zip64At + 48, unneeded.directoryAt + 1, 8).bytes,
       "its zip64 record and its closing record disagree"},
      {CraftedZip(unneeded).Put(unneeded.locatorAt + 8, 0, 8).bytes,
       "its zip64 record is not directly before its closing record"},
      {twice, "its directory does not end where its closing records begin"},
      {withinTheDirectory.bytes, "its directory does not end where its closing records begin"},
      {CraftedZip(needed).Put(needed.locatorAt + 8, needed.zip64At - 1, 8).bytes,
       "its zip64 record is not directly before its closing record"},
      {CraftedZip(needed).Put(needed.zip64At + 24, 600'000, 8).Put(needed.zip64At + 32, 600'000, 8).bytes,
       "its zip64 record and its closing record disagree"},
      {CraftedZip(honest).Put(closing + 12, directorySize - 1, 4).bytes,
       "its directory does not end where its closing records begin"},
      {CraftedZip(honest).Put(closing + 8, 1, 2).Put(closing + 10, 1, 2).bytes,
       "its directory holds more entries than the 1 it counts"},
      {CraftedZip(honest).Put(closing + 8, 3, 2).Put(closing + 10, 3, 2).bytes,
       "its directory is too short for the 3 files it counts"},
      {CraftedZip(longEntry).Put(longEntry.closingAt + 8, 2, 2).Put(longEntry.closingAt + 10, 2, 2).bytes,
       "its directory holds fewer entries than the 2 it counts"},
      {CraftedZip(honest).Put(honest.headers[1] + 30, 'L', 1).bytes,
       "the header of its file layers/wall.txt disagrees with its entry on the name"},
      {CraftedZip(honest).Put(honest.headers[0] + flagsAt, 1 << 11, 2).bytes,
       "the header of its file scene.json disagrees with its entry on the flags"},
      {CraftedZip(honest).Put(honest.headers[0] + methodAt, 8, 2).bytes, "on the method"},
      {CraftedZip(honest).Put(honest.headers[0] + crcAt, 0, 4).bytes, "on the checksum"},
      {CraftedZip(honest).Put(honest.headers[0] + packedAt, 3, 4).bytes, "on the packed size"},
      {CraftedZip(honest).Put(honest.headers[0] + sizeAt, 3, 4).bytes, "on the size"},
      {CraftedZip(described).Put(described.headers[0] + sizeAt, 3, 4).bytes, "on the size"},
      {CraftedZip(deflatedAndDescribed).Put(deflatedAndDescribed.descriptors[0] + 4, 0, 4).bytes,
       "the descriptor after its file scene.json is not there or disagrees with its entry"},
      {CraftedZip(honest).Put(honest.entries[1] + 42, honest.headers[1] + 1, 4).bytes,
       "its file layers/wall.txt has no header where its entry says"},
      {CraftedZip(honest).PutInBoth(1, packedAt, 1 << 20, 4).PutInBoth(1, sizeAt, 1 << 20, 4).bytes,
       "its file layers/wall.txt runs into its directory"},
      {overlapping.bytes, "its files a.txt and b.txt overlap"},
      {CraftedZip(Files{{.name = "scene.json", .before = "junk"}}).bytes,
       "the 4 bytes before its file scene.json are no file's"},
      {CraftedZip(Files{{"scene.json"}, {.name = "layers/wall.txt", .before = "{\"first\": 1}"}}).bytes,
       "the 12 bytes before its file layers/wall.txt are no file's"},
      {CraftedZip(honest).PutInBoth(1, packedAt, 2, 4).PutInBoth(1, sizeAt, 2, 4).bytes,
       "the 2 bytes before its directory are no file's"},
      {CraftedZip(Files{{longName}}).bytes, "a name in it is 1025 bytes long, more than 1024"},
      {CraftedZip(Files{{"scene.json"}, {"scene.json", "[]"}}).bytes,
       "two of its files are named scene.json"},
      {CraftedZip(Files{{.name = "scene.json", .entryFields = Field(0x5455, 1021)}}).bytes,
       "its file scene.json carries 1025 bytes of extra fields, more than 1024"},
      {CraftedZip(Files{{.name = "scene.json", .headerFields = Field(0x5455, 1021)}}).bytes,
       "its file scene.json carries 1025 bytes of extra fields, more than 1024"},
      {CraftedZip(Files{{.name = "scene.json", .entryFields = Field(0x5455, 4).substr(0, 7)}}).bytes,
       "the extra fields of its file scene.json are malformed"},
      {CraftedZip(Files{{.name = "scene.json", .entryFields = zip64Field + zip64Field}}).bytes,
       "the extra fields of its file scene.json are malformed"},
      {CraftedZip(honest).Put(honest.entries[0] + sizeAt + 2, 0xffffffff, 4).bytes,
       "the zip64 field of its file scene.json lacks what is left to it"},
      {CraftedZip(Files{{.name = "scene.json", .entryFields = Field(1, 8)}}).bytes,
       "the zip64 field of its file scene.json holds what nothing leaves to it"},
      {CraftedZip(Files{{.name = "scene.json", .headerFields = Field(1, 16)}}).bytes,
       "the zip64 field of its file scene.json disagrees with its header on the sizes"},
      {CraftedZip(Files{{"scene.json", "{}", 12}}).bytes,
       "The bundle crafted is refused: its file scene.json is packed by bzip2 (method 12), which bundles do "
       "not use"},
      {CraftedZip(Files{{"scene.json", "{}", 77}}).bytes, "its file scene.json is packed by method 77"},
      {CraftedZip(honest).PutInBoth(0, flagsAt, 1, 2).bytes, "its file scene.json is encrypted"},
      {CraftedZip(honest).PutInBoth(0, packedAt, 1, 4).bytes,
       "its file scene.json is stored, but in fewer or more bytes than it holds"},
      {CraftedZip(Files{{.name = "scene.json", .method = 8, .deflated = emptyBlocks + Deflated("{}")}}).bytes,
       "its file scene.json deflates 2 bytes into 504, far more than deflating ever takes"},
      {wrapping.bytes, "The bundle crafted is refused: its file scene.json would unpack to"},
      {CraftedZip(Files{{.name = "scene.json",
                         .content = zeros,
                         .method = 8,
                         .deflated = padded(Padding::coded, 8194, zeros)}})
           .bytes,
       "The file scene.json of the bundle crafted is damaged: it is deflated into more blocks than its "
       "327680 "
       "bytes need",
       true},
      {CraftedZip(Files{{.name = "scene.json", .method = 8, .deflated = padded(Padding::fixed, 4, "{}")}})
           .bytes,
       "The file scene.json of the bundle crafted is damaged: it is deflated into more blocks than its 2 "
       "bytes "
       "need",
       true},
      {CraftedZip(Files{{.name = "scene.json", .method = 8, .deflated = padded(Padding::stored, 4, "{}")}})
           .bytes,
       "it is deflated into more blocks than its 2 bytes need", true},
      {CraftedZip(manyCoded).bytes, "it is deflated into more blocks than its 65536 bytes need", true},
      {CraftedZip(manyFixed).bytes, "it is deflated into more blocks than its 4096 bytes need", true},
      {CraftedZip(manyStored).bytes, "it is deflated into more blocks than its 4096 bytes need", true},
      {CraftedZip(honest).PutInBoth(0, crcAt, 0, 4).bytes,
       "The file scene.json of the bundle crafted is damaged: its checksum does not match", true},
      {CraftedZip(Files{{"scene.json", "{\"a\": 1}", 8}}).PutInBoth(0, sizeAt, 9, 4).bytes,
       "The file scene.json of the bundle crafted is damaged: it does not unpack to its size", true},
  };
  ExpectEachRefused(cases);
}

// A zip of its own in the comment of an honest one, which readers that take the last closing record they
// find read in its place: its files' headers, its directory and its closing record, whose comment ends a
// byte short of the end, so that only the honest one's runs to the end.
TEST(BundleArchive, RefusesAClosingRecordInTheCommentOfItsOwn) {
  const Files real = {{"scene.json", "{\"real\": 1}"}};
  const auto hiding = [&](const std::string& hidden) { return CraftedZip(real, hidden + "!").bytes; };
  // One that begins in the last bytes of the true record: its comment's size spells "PK", and the comment
  // goes on with the rest of the signature.
  std::string begunInTheRecord = CraftedZip(real, "\x05\x06" + std::string(0x4b50 - 2, ' ')).bytes;
  const std::string refusal = "is refused: the comment of its closing record holds another closing record";
  const Spoilt cases[] = {
      {hiding(CraftedZip(Files{{"scene.json", "{\"hidden\": 1}"}}, "").bytes), refusal},
      {hiding(CraftedZip(Files{{"scene.json", "{\"hidden\": 1}"}}, "", Zip64Records::needed).bytes), refusal},
      {hiding(CraftedZip(Files{{"scene.json", "{\"real\": 1}"}, {"b.txt", "bee"}}, "").bytes), refusal},
      {begunInTheRecord, refusal},
  };
  ExpectEachRefused(cases);
}

// Info-ZIP's fields that give a file a name or a comment in UTF-8 of their own, which some readers take in
// place of the entry's.
std::string UnicodeField(std::uint16_t kind, const std::string& text) {
  std::string field;
  PutBytes(field, kind, 2);
  PutBytes(field, 5 + text.size(), 2);
  field.push_back(1);
  PutBytes(field, crc32(0, reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size())), 4);
  return field + text;
}

// A file named scene.json by an extra field beside the true scene.json, in its entry, in its header or both,
// and a comment that differs from the entry's: where a reader takes the field, scene.json holds another's
// bytes.
TEST(BundleArchive, RefusesAnExtraFieldThatNamesAFileOtherwise) {
  const std::string otherName = UnicodeField(0x7075, "scene.json");
  const auto beside = [](CraftedFile file) {
    return CraftedZip(Files{{"scene.json"}, std::move(file)}).bytes;
  };
  const std::string naming = "is refused: an extra field of its file a.txt names it otherwise";
  const Spoilt cases[] = {
      {beside({.name = "a.txt", .content = "[]", .headerFields = otherName, .entryFields = otherName}),
       naming},
      {beside({.name = "a.txt", .content = "[]", .entryFields = otherName}), naming},
      {beside({.name = "a.txt", .content = "[]", .headerFields = otherName}), naming},
      {beside({.name = "a.txt", .entryFields = Field(0x7075, 4)}), naming},
      {beside({.name = "a.txt", .entryFields = UnicodeField(0x6375, "a comment"), .entryComment = "another"}),
       "is refused: an extra field of its file a.txt gives it another comment"},
  };
  ExpectEachRefused(cases);
}

// Names that readers which unpack onto a disk put elsewhere, or fold onto another, so that the last written
// wins: with a part "." or "..", empty parts, a backslash, from the root or a drive, a zero byte that some
// cut the name at, a file and a folder of one name, a file that another's path leads through, or that
// is marked as a folder, a link to
// another file; and names beyond ASCII that two readers read in two encodings, so that "├⌐" in UTF-8 and "é"
// in bytes that are taken for code page 437 are one.
TEST(BundleArchive, RefusesNamesThatFoldOntoAnother) {
  const auto named = [](const std::string& name) {
    return CraftedZip(Files{{"scene.json"}, {name, "[]"}}).bytes;
  };
  CraftedZip twoEncodings(Files{{"scene.json"}, {"\xc3\xa9.json"}, {"\xe2\x94\x9c\xe2\x8c\x90.json"}});
  twoEncodings.PutInBoth(2, flagsAt, 1 << 11, 2);
  // A link to another file, made on Unix, whose content is where it leads.
  CraftedZip link(Files{{"scene.json", "layers/wall.txt"}, {"layers/wall.txt", "wall"}});
  link.Put(link.entries[0] + 40, 0120777, 2);
  // Files that some readers take for folders, by their mode or their folder bit.
  CraftedZip unixFolder(Files{{"scene.json"}, {"layers/wall.txt", "wall"}});
  unixFolder.Put(unixFolder.entries[1] + 40, 0040755, 2);
  CraftedZip dosFolder(Files{{"scene.json"}, {"layers/wall.txt", "wall"}});
  dosFolder.Put(dosFolder.entries[1] + 5, 11, 1).Put(dosFolder.entries[1] + 38, 0x10, 1);
  CraftedZip notUtf8(Files{{"scene.json"}, {"..\xc0\xafscene.json"}});
  notUtf8.PutInBoth(1, flagsAt, 1 << 11, 2);
  const Spoilt cases[] = {
      {named("./scene.json"), "the name of its file ./scene.json has a part \".\""},
      {named("x/../scene.json"), "the name of its file x/../scene.json has a part \"..\""},
      {named("layers//scene.json"), "has an empty part"},
      {named("layers\\scene.json"), "holds a backslash"},
      {named("/scene.json"), "the name of its file /scene.json starts at the root"},
      {named("C:scene.json"), "starts with a drive"},
      {named("c:/scene.json"), "starts with a drive"},
      {named(std::string("scene.json\0.txt", 15)), "a name in it holds a zero byte, after scene.json"},
      {named(""), "is empty"},
      {CraftedZip(Files{{"scene.json"}, {"layers", "[]"}, {"layers/", ""}}).bytes,
       "its file layers and its folder layers/ have one name"},
      {CraftedZip(Files{{"scene.json"}, {"layers", "[]"}, {"layers/wall.txt", "wall"}}).bytes,
       "its file layers is a folder on the path of its file layers/wall.txt"},
      {CraftedZip(Files{{"scene.json"}, {"layers/a", "[]"}, {"layers/a.txt"}, {"layers/a/b/c.txt", "c"}})
           .bytes,
       "its file layers/a is a folder on the path of its file layers/a/b/c.txt"},
      {twoEncodings.bytes, "some of its names beyond ASCII are marked as UTF-8 and some are not"},
      {notUtf8.bytes, "is marked as UTF-8, which it is not"},
      {link.bytes, "The bundle crafted is refused: its file scene.json is a link"},
      {unixFolder.bytes, "its file layers/wall.txt is marked as a folder"},
      {dosFolder.bytes, "its file layers/wall.txt is marked as a folder"},
  };
  ExpectEachRefused(cases);
}

// Deflated as two blocks of codes of their own, the first of its first half, as the most thorough deflaters
// split even a kilobyte of changing content.
std::string DeflatedInTwo(const std::string& content) {
  z_stream stream{};
  deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
  std::string packed(deflateBound(&stream, content.size()) + 64, '\0');
  stream.next_out = reinterpret_cast<Bytef*>(packed.data());
  stream.avail_out = static_cast<uInt>(packed.size());
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(content.data()));
  for (const auto& [size, flush] :
       {std::pair{content.size() / 2, Z_BLOCK}, {content.size() - content.size() / 2, Z_FINISH}}) {
    stream.avail_in = static_cast<uInt>(size);
    deflate(&stream, flush);
  }
  packed.resize(stream.total_out);
  deflateEnd(&stream);
  return packed;
}

// Where a spoilt zip would be read in two ways, the honest one it comes from is read in one; and a stream of
// as many blocks as its content may need is read, however much the other files hold.
TEST(BundleArchive, ReadsTheHonestZipsThatTheRefusedOnesSpoil) {
  const CraftedZip inner(Files{{"b.txt", "bee"}});
  const std::string levels = LevelText(15 << 20), kilobyte = LevelText(1024);
  const std::string zeros(320 << 10, '\0'), someZeros(64 << 10, '\0');
  Files many;
  for (int i = 0; i < 16; ++i) {
    many.push_back({.name = i == 0 ? "scene.json" : fmt::format("{}.json", i),
                    .content = someZeros,
                    .method = 8,
                    .deflated = EmptyBlocks(Padding::coded, 512) + Deflated(someZeros)});
  }
  CraftedZip inUtf8(Files{{"scene.json"}, {"\xc3\xa9.json"}, {"layers/", ""}, {"layers/\xe6\x97\xa5.txt"}});
  inUtf8.PutInBoth(1, flagsAt, 1 << 11, 2).PutInBoth(3, flagsAt, 1 << 11, 2);
  const std::string sameName = UnicodeField(0x7075, "scene.json");
  const std::vector<CraftedZip> honest = {
      inUtf8,
      CraftedZip(Files{{"scene.json"}, {"\xc3\xa9.json"}, {"layers/", ""}, {"layers/\xe6\x97\xa5.txt"}}),
      CraftedZip(Files{{.name = "scene.json",
                        .headerFields = sameName,
                        .entryFields = sameName + UnicodeField(0x6375, "a comment"),
                        .entryComment = "a comment"}}),
      CraftedZip(twoFiles), CraftedZip(twoFiles, "", Zip64Records::needed),
      CraftedZip(twoFiles, "", Zip64Records::unneeded),
      CraftedZip(Files{{"scene.json", "{\"a\": 1}", 8, true}, {"layers/wall.txt", "wall", 0, true}}),
      CraftedZip(Files{{std::string(1024, 'n')}, {"scene.json", inner.bytes, 8}}),
      CraftedZip(
          Files{{.name = "scene.json", .headerFields = Field(0x5455, 1020), .entryFields = Field(1, 0)}}),
      // A flush and an empty last block, as writers that flush leave them.
      CraftedZip(Files{
          {.name = "scene.json", .method = 8, .deflated = EmptyBlocks(Padding::fixed, 2) + Deflated("{}")}}),
      CraftedZip(Files{{.name = "scene.json",
                        .content = zeros,
                        .method = 8,
                        .deflated = EmptyBlocks(Padding::coded, 8192) + Deflated(zeros)}}),
      CraftedZip(many),
      CraftedZip(
          Files{{.name = "scene.json", .content = kilobyte, .method = 8, .deflated = DeflatedInTwo(kilobyte)},
                {.name = "levels.json", .content = levels, .method = 8}})};
  for (std::size_t i = 0; i < honest.size(); ++i) {
    SCOPED_TRACE(i);
    LogWatch log;
    const Handle<AssetBundle> bundle = AssetBundle::LoadFromMemory(honest[i].bytes);
    EXPECT_TRUE(bundle) << (log.lines.empty() ? "" : log.lines[0]);
    if (!bundle) continue;
    EXPECT_TRUE(bundle->Read("scene.json")) << (log.lines.empty() ? "" : log.lines[0]);
    bundle->Unload();
  }
}

// Read from the archive itself, a file that declares more than a bundle may hold is damaged, and found so
// before any memory is taken for it.
TEST(BundleArchive, RefusesToReadWhatNoBundleHoldsBeforeTakingItsMemory) {
  for (const std::uint64_t size : {std::uint64_t{0xfffffffe}, std::uint64_t{1} << 62}) {
    SCOPED_TRACE(size);
    const BundleArchive archive(Declaring(size).bytes);
    Resident::ForgetPeak();
    const double peak = Resident::Now().peakMB;
    try {
      archive.Read(archive.entries().at(0));
      ADD_FAILURE() << "read";
    } catch (const BundleArchive::Damaged& damage) {
      EXPECT_THAT(damage.what(),
                  testing::HasSubstr(fmt::format("it declares {} bytes, more than a bundle may hold", size)));
    } catch (const std::exception& error) {
      ADD_FAILURE() << error.what();
    }
    EXPECT_LT(Resident::Now().peakMB - peak, 64);
  }
}

// Bundles of the costliest streams there are, whose letters all take the slowest way through zlib's tables:
// where what they declare could cost more to read than a bundle may, they are refused before anything is
// unpacked; where their blocks of codes of their own run past what is left, the file is not read; and at the
// edge, they are read whole.
TEST(BundleArchive, RefusesWhatCouldTakeLongerToReadThanABundleMay) {
  const Spoilt cases[] = {
      {ZipOfCostliestFiles(4096, 4 << 10, 3),
       "The bundle costliest is refused: opening it and reading its files could take 1"},
      {ZipOfCostliestFiles(1, 16 << 20, 2000),
       "The file 0.json of the bundle costliest is damaged: it is deflated into more blocks than its "
       "16777216 "
       "bytes need",
       true},
      {ZipOfCostliestFiles(16, 1 << 20, 200), "it is deflated into more blocks than its 1048576 bytes need",
       true},
  };
  ExpectEachRefused(cases, "0.json");
  for (const auto& [files, size, blocks] :
       {std::tuple{1, 16 << 20, 0}, {16, 1 << 20, 40}, {4096, 1 << 10, 2}}) {
    SCOPED_TRACE(files);
    LogWatch log;
    const Handle<AssetBundle> bundle = AssetBundle::LoadFromMemory(ZipOfCostliestFiles(files, size, blocks));
    EXPECT_TRUE(bundle) << (log.lines.empty() ? "" : log.lines[0]);
    if (!bundle) continue;
    std::size_t read = 0;
    for (const std::string& name : bundle->GetAllAssetNames()) read += bundle->Read(name).value_or("").size();
    EXPECT_EQ(read, static_cast<std::size_t>(files * size)) << (log.lines.empty() ? "" : log.lines[0]);
    bundle->Unload();
  }
}

// Each set of files beside the zips that Python's zipfile and the zip command made of them, every way they
// make them.
TEST(BundleArchive, ReadsWhatOtherWritersMakeBackWhole) {
  const TemporaryFolder made;
  const std::string command =
      fmt::format("python3 '{}' '{}'", TestDataPath("zips/honest.py").string(), made.path.string());
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  int zips = 0;
  for (const auto& set : std::filesystem::directory_iterator(made.path)) {
    const std::filesystem::path files = set.path() / "files";
    if (!std::filesystem::is_directory(files)) continue;
    std::map<std::string, std::string> expected;
    for (const auto& file : std::filesystem::recursive_directory_iterator(files)) {
      if (file.is_regular_file()) expected[file.path().lexically_relative(files)] = FileSystem{}.Read(file);
    }
    for (const auto& zip : std::filesystem::directory_iterator(set)) {
      if (zip.path().extension() != ".zip") continue;
      SCOPED_TRACE(zip.path().filename().string());
      ++zips;
      LogWatch log;
      const Handle<AssetBundle> bundle = AssetBundle::LoadFromMemory(FileSystem{}.Read(zip));
      EXPECT_TRUE(bundle) << (log.lines.empty() ? "" : log.lines[0]);
      if (!bundle) continue;
      std::map<std::string, std::string> read;
      for (const std::string& name : bundle->GetAllAssetNames())
        read[name] = bundle->Read(name).value_or("?");
      EXPECT_TRUE(read == expected) << read.size() << " files of " << expected.size();
      bundle->Unload();
    }
  }
  EXPECT_EQ(zips, 23);
}

// What the packer writes is what it always wrote: the room that ships, read and packed again, comes out byte
// for byte, so bundles already served and cached keep their versions.
TEST(BundleArchive, PacksWhatShippedAgainByteForByte) {
  const std::string shipped = FileSystem{}.Read(AssetPath("bundles/Kitchen.zip"));
  const Handle<AssetBundle> kitchen = AssetBundle::LoadFromMemory(shipped);
  ASSERT_TRUE(kitchen);
  AssetBundle::Files files;
  for (const std::string& name : kitchen->GetAllAssetNames()) files[name] = kitchen->Read(name).value();
  EXPECT_GT(files.size(), 100u);
  EXPECT_TRUE(AssetBundle::Pack(kitchen->name(), files) == shipped);
  kitchen->Unload();
}

}  // namespace
}  // namespace rivetta
