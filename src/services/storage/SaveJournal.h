// The journal through which several saves become one: the new content of every file that they change, each
// under its name, framed and closed by a checksum, so that a journal cut short or garbled is told from one
// written whole and never taken for a shorter one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "services/storage/NXFileIO.h"

namespace rivetta {

// What a save makes of one file.
struct SavedFile {
  enum class Kind : std::uint8_t { bytes = 1, text = 2, deleted = 3 };

  Kind kind = Kind::bytes;
  // Empty for a file that is deleted.
  std::string content;

  friend bool operator==(const SavedFile&, const SavedFile&) = default;
};

// By file name.
using SavedFiles = std::map<std::string, SavedFile, std::less<>>;

namespace SaveJournal {

// Its name in the data folder, which is no file of the store.
inline constexpr std::string_view fileName = "saves.journal";

// The most that a journal holds: the files of a cloud save, each up to the largest file, and then some.
inline constexpr std::size_t largest = 32 * NXFileIO::largestFile;

// What the files take in a journal, and what one of them takes.
std::size_t SizeOf(const SavedFiles& files);
std::size_t SizeOf(std::string_view name, const SavedFile& file);

// For files whose size is no more than `largest`.
std::string Encode(const SavedFiles& files);

// None for anything but a whole journal: one cut short, with bytes after its end or a checksum that does not
// match, or one that names a file that is no bare file name, the same file twice or a kind unknown.
std::optional<SavedFiles> Decode(std::string_view journal);

}  // namespace SaveJournal
}  // namespace rivetta
