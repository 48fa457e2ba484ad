// Files that are small to download and huge to unpack, made on the spot: whatever they declare unpacks to
// zeros, and a few megabytes of them stand for hundreds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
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
};

// The extra fields that each file of a zip carries, empty and each of a kind of its own: this many in the
// file's own header, and this many in its entry of the directory.
struct ZipFields {
  int local = 0;
  int central = 0;
};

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

// A grey PNG of this size, all black: about a 160th of a byte a pixel.
std::string BlackPng(int width, int height);

// A glTF file whose textures, this many, each show the one picture, in a material of its own.
std::string GltfOfPictures(const std::string& picture, int textures);

}  // namespace rivetta
