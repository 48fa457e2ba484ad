// The file of a bundle: a zip, held whole in memory and read in place. Bundles come from outside, so it
// accepts only the one layout that zip writers produce, and refuses, before anything is unpacked, whatever
// could be read in two ways:
// - One closing record ends the zip, its comment running to the last byte. Where two records could, or none,
//   the bytes are refused.
// - Zip64 records lie directly before the closing record, once: there where it leaves a count, a size or an
//   offset to them, and, as writers to a pipe leave them, where it leaves none, if they say all that it says.
// - One directory ends exactly where the closing records begin and holds exactly as many entries as they
//   count, no more than `largestFileCount`.
// - Each entry has a header of its own that agrees with it on the name, the flags, the method, the sizes and
//   the checksum. Where data follows with a descriptor after it, as a writer to a pipe leaves it, the header
//   may hold zeros in their place, and the descriptor holds them. The files' headers, data and descriptors
//   fill all that comes before the directory, one after the other, so no two overlap and no byte is none's.
// - Names are at most `longestName` bytes and no two are the same; each is a plain relative path, of parts
//   between "/" none of which is empty, "." or "..", with no backslash, zero byte or drive, and no file has
//   a folder's name, lies on another's path, is marked as a folder or is a link; names beyond ASCII are all
//   marked as UTF-8, and are, or none is. An entry or header carries at most `largestExtraFields` bytes of
//   extra fields, in whole fields, and none that names the file or gives it a comment otherwise than its
//   entry does.
// - The comment of the closing record holds no other closing record, whole or begun in its own last bytes.
// - Files are stored, or deflated into no more than deflating can take, and not encrypted.
// Opening costs one pass over the directory and its headers, and a sorted index, so finding a file by its
// name takes a logarithmic number of comparisons, whatever the names. Reading a file costs what it unpacks
// to: one that declares more than a bundle may hold is refused before anything is unpacked, and one whose
// deflated stream runs to more blocks than its content needs as soon as it does. What reading every file
// may cost, at the most, follows from what the directory declares, and a bundle that could cost more than
// about 125 ms of one core is refused when it is opened; what that leaves bounds the blocks of codes of
// their own, the files' first two before the rest. The costliest that is taken, 16 MiB of letters that each
// take the slowest way through zlib's tables, is read whole in 119-134 ms on a busy machine, and 16 MiB of
// level text in 19-27 ms. Its checksum is compared when it is read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace rivetta {

class BundleArchive {
 public:
  // Names in one line why the bytes are no archive of ours.
  struct Refused : std::runtime_error {
    using std::runtime_error::runtime_error;
    // That of the closing record, once one is found.
    std::string comment;
  };
  // Names in one line why a file of an archive cannot be read.
  struct Damaged : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  struct Entry {
    // Views the archive's bytes. A folder's ends in "/".
    std::string_view name;
    std::uint16_t method = 0;
    std::uint32_t crc = 0;
    std::uint64_t packedSize = 0;
    std::uint64_t size = 0;
    // Where the packed data starts.
    std::uint64_t dataAt = 0;
  };

  using Files = std::map<std::string, std::string>;

  // Ours hold little more than a hundred files. Paths in them are far shorter than a name may be, and a
  // writer's extra fields (times, owners, zip64 sizes) take a few dozen bytes.
  static constexpr std::size_t largestFileCount = 4096;
  static constexpr std::size_t longestName = 1024;
  static constexpr std::size_t largestExtraFields = 1024;
  // What a bundle's files may unpack to, together, and so any one of them.
  static constexpr std::uint64_t largestContent = 16u << 20;

  // A zip of these files in the order of their names, with this comment. Each is deflated as hard as it goes,
  // but a file of 8 KiB or less that deflates no smaller is stored; every date is 1 January 2020. The same
  // files always give the same bytes. Throws `std::length_error` for what would need zip64.
  static std::string Write(std::string_view comment, const Files& files);

  // Throws `Refused`.
  explicit BundleArchive(std::string bytes);
  // Entries view the bytes.
  BundleArchive(const BundleArchive&) = delete;
  BundleArchive& operator=(const BundleArchive&) = delete;

  const std::string& bytes() const { return bytes_; }
  std::string_view comment() const { return comment_; }
  // In the order of the directory.
  const std::vector<Entry>& entries() const { return entries_; }
  // Null when there is no such entry.
  const Entry* Find(std::string_view name) const;
  // The unpacked content, in as many bytes as the entry declares. Throws `Damaged`, before it takes any
  // memory, for an entry that declares more than `largestContent`; and when the content is not what the entry
  // declares, or is deflated into more blocks than it needs.
  std::string Read(const Entry& entry) const;

 private:
  void Index(std::size_t closingAt);

  std::string bytes_;
  std::string_view comment_;
  std::vector<Entry> entries_;
  // What the deflated files declare they unpack to, together, each counted up to `largestContent`.
  std::uint64_t deflatedContent = 0;
  // What the blocks that the deflated files may run to would cost, in picoseconds: the few that are each
  // file's own, and the rest; and what is left for them of what reading a bundle may cost.
  std::uint64_t ownBlocksWork = 0, sharedBlocksWork = 0;
  std::uint64_t workLeft = 0;
  // Indices into `entries_`, by name.
  std::vector<std::uint32_t> byName;
};

}  // namespace rivetta
