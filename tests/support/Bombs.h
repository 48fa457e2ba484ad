// Files that are small to download and huge to unpack, made on the spot: whatever they declare unpacks to
// zeros, and a few megabytes of them stand for hundreds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rivetta {

// How the records that close a zip describe its directory. By default, as a zip of few files has them.
struct ZipClosing {
  // Also the larger record that a zip of 65535 files or more needs; the short one then holds the most
  // its fields can.
  bool zip64 = false;
  // The count that the short record claims in place of that.
  std::optional<std::uint16_t> claimedFiles;
  // The short record again this many times, each in the comment of the one before, so that each ends the
  // zip and describes its directory.
  int copies = 0;
  // What the copies claim beyond the directory there is: too little for another entry.
  std::uint8_t copiesBeyond = 0;
  // With the larger record: the directory that it describes runs on over that record and its locator, which
  // lie in the comment of the directory's last entry, and ends at the short record.
  bool directoryOverRecord = false;
  // The zip's first files, this many, described again by a second directory in the short record's comment,
  // closed by a short record of its own whose comment is the zip's.
  int hiddenEntries = 0;
};

// The extra fields that each file of a zip carries, empty and each of a kind of its own: this many in the
// file's own header, and this many in its entry of the directory.
struct ZipFields {
  int local = 0;
  int central = 0;
  // Bytes of comment on each entry of the directory.
  std::size_t comment = 0;
};

// The zip64 record that closes a zip, lying at that offset and describing a directory so, and its locator.
std::string Zip64ClosingRecords(std::size_t files, std::size_t directorySize, std::size_t directoryAt,
                                std::size_t at);

// A zip whose files hold this many zeros each, packed about 160 times smaller.
std::string ZipOfZeros(const std::vector<std::pair<std::string, std::size_t>>& files,
                       const std::string& comment = "bomb", const ZipClosing& closing = {},
                       const ZipFields& fields = {});

// A short closing record that claims this many files in a directory of that size at the zip's start, to
// hide in a comment.
std::string FalseClosingRecord(std::uint16_t files, std::uint32_t directorySize = 0);

// A zip that is a directory alone: this many entries of no file, each named by its number in seven hex
// digits, closed by a short record that claims this many files in a directory of that size (by default the
// whole directory).
std::string DirectoryOfNothing(std::size_t entries, std::uint16_t claimedFiles = 0,
                               std::optional<std::uint32_t> directorySize = std::nullopt,
                               const std::string& comment = "Bomb");

// How the names of a crowd of files are spelt.
enum class Spelling {
  // Of pairs like "Ez" and "FY", which a hash of h * 33 + c cannot tell apart: all the names hash alike.
  alike,
  // Of bytes 0xB0 to 0xDF, which a reader that takes names for CP437 widens to three bytes each.
  wide,
};

// A zip of that many empty stored files, with distinct names of that many bytes, spelt so, that differ only
// at their end. With `sharedHeader` every entry of the directory points at one file header at the start, as
// no writer would have it, so that the zip is half the size.
std::string ZipOfLongNames(std::size_t files, std::size_t nameSize, Spelling spelling, bool sharedHeader);

// A zip of these files, stored, as Python's zipfile writes it.
std::string StoredZip(const std::vector<std::pair<std::string, std::string>>& files,
                      const std::string& comment = "");

// An honest bundle whose last file is a stored zip of that many empty files, as the zip command stores a zip
// within a zip: the inner zip's closing record lies near the end of the outer one.
std::string ZipHoldingAZip(std::size_t innerFiles);

// A zip of one file of two zeros, deflated after that many empty blocks: ten bits each, which inflate to
// nothing, slowly.
std::string ZipOfEmptyBlocks(std::size_t blocks);

// What a deflated stream can be padded with, block by block, each holding nothing: blocks that bring full
// codes of their own, which zlib builds its tables for, in 36 bytes; blocks of the fixed codes, in ten bits;
// stored blocks, in five bytes; and blocks that spell out each of their 316 lengths, in 169 bytes, of the
// codes for which zlib builds the largest tables, which cost it the most.
enum class Padding { coded, fixed, stored, spelt };

// That many empty blocks of that kind, to go before the first block of a deflated stream. They end on a
// byte: coded or fixed ones by an empty stored block more.
std::string EmptyBlocks(Padding padding, std::size_t count);

// Raw deflate at its hardest.
std::string Deflated(std::string_view content);

// Lines of level data, that many bytes of them: text that deflates to about a sixth of itself.
std::string LevelText(std::size_t size, std::size_t seed = 0);

// A zip of that many files, "0.json" on, each that many bytes of level text, or of noise in 200 kinds of
// byte, which inflates slowest, deflated after that many empty blocks of that kind; by default, as many as
// fit where deflating may take an eighth more than the content.
std::string ZipOfPaddedFiles(std::size_t files, std::size_t size, Padding padding,
                             std::optional<std::size_t> blocks = std::nullopt, bool isNoise = false);

// A zip of that many files of that many bytes, each deflated into that many empty blocks of the codes that
// cost zlib the most, and a block whose letters all have codes of 10 bits, which zlib's first table does not
// hold, broken by as few copies of 258 bytes as keep each stream within what deflating its file may take:
// what costs the most to inflate, byte for byte.
std::string ZipOfCostliestFiles(std::size_t files, std::size_t size, std::size_t blocks);

// A grey PNG of this size, all black: about a 160th of a byte a pixel.
std::string BlackPng(int width, int height);

// A glTF file whose textures, this many, each show the one picture, in a material of its own.
std::string GltfOfPictures(const std::string& picture, int textures);

}  // namespace rivetta
