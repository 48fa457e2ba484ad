/*
 * Packs a set of saved files into one self-checking string and unpacks it again. `Encode` writes
 * the opening line, a count, a frame for each file and a checksum over all of that. `Decode`
 * checks the opening and the checksum first, then walks the frames with a `Reader` and gives none
 * at the first thing amiss. `SizeOf` repeats the layout as arithmetic, so a change to the form
 * touches all three.
 */
#include "services/storage/SaveJournal.h"

#include "engine/platform/Checksum.h"
#include "engine/platform/FileSystem.h"

namespace rivetta::SaveJournal {
namespace {

// The first line, which says what the file is and in which form.
constexpr std::string_view opening = "rivetta saves journal 1\n";
constexpr std::size_t checksumSize = sizeof(std::uint64_t);

// Lowest byte first, whatever the machine's own order: 258 in 4 bytes becomes 2, 1, 0, 0. Bits
// beyond `size` bytes are dropped, so the number has to fit.
void AppendNumber(std::string& out, std::uint64_t number, int size) {
  for (int byte = 0; byte < size; ++byte) out.push_back(static_cast<char>(number >> (8 * byte)));
}

// Reads the journal from the front; every read past its end fails, and so does every one after that.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : rest(bytes) {}

  std::optional<std::uint64_t> Number(int size) {
    if (!Has(static_cast<std::size_t>(size))) return std::nullopt;
    std::uint64_t number = 0;
    for (int byte = 0; byte < size; ++byte) {
      // Going through `uint8_t` keeps a byte above 127 from being sign-extended over the higher
      // bits.
      number |= std::uint64_t{static_cast<std::uint8_t>(rest[byte])} << (8 * byte);
    }
    rest.remove_prefix(size);
    return number;
  }

  std::optional<std::string_view> Bytes(std::uint64_t count) {
    if (!Has(count)) return std::nullopt;
    const std::string_view taken = rest.substr(0, count);
    rest.remove_prefix(count);
    return taken;
  }

  bool isAtEnd() const { return !hasFailed && rest.empty(); }

 private:
  // The count is compared in full 64 bits before anything is taken, so an oversized length fails
  // here. The failure sticks, even for a later read of 0 bytes.
  bool Has(std::uint64_t count) {
    hasFailed = hasFailed || rest.size() < count;
    return !hasFailed;
  }

  std::string_view rest;
  bool hasFailed = false;
};

bool IsKnown(std::uint64_t kind) {
  using enum SavedFile::Kind;
  return kind == static_cast<std::uint8_t>(bytes) || kind == static_cast<std::uint8_t>(text) ||
         kind == static_cast<std::uint8_t>(deleted);
}

}  // namespace

std::size_t SizeOf(std::string_view name, const SavedFile& file) {
  // Kind, name length, name, content length, content: a name of 7 bytes with 10 of content takes 1
  // + 4 + 7 + 8 + 10 = 30.
  return 1 + 4 + name.size() + 8 + file.content.size();
}

std::size_t SizeOf(const SavedFiles& files) {
  std::size_t size = opening.size() + 4 + checksumSize;
  for (const auto& [name, file] : files) size += SizeOf(name, file);
  return size;
}

std::string Encode(const SavedFiles& files) {
  std::string journal;
  journal.reserve(SizeOf(files));
  journal.append(opening);
  AppendNumber(journal, files.size(), 4);
  for (const auto& [name, file] : files) {
    AppendNumber(journal, static_cast<std::uint8_t>(file.kind), 1);
    AppendNumber(journal, name.size(), 4);
    journal.append(name);
    AppendNumber(journal, file.content.size(), 8);
    journal.append(file.content);
  }
  // The checksum is worked out before its own bytes are appended, so it covers exactly what
  // `Decode` calls the body.
  AppendNumber(journal, Checksum(journal), checksumSize);
  return journal;
}

std::optional<SavedFiles> Decode(std::string_view journal) {
  // The size test comes first because the subtraction below would wrap around for a shorter
  // journal.
  if (journal.size() < opening.size() + checksumSize || !journal.starts_with(opening)) return std::nullopt;
  const std::string_view body = journal.substr(0, journal.size() - checksumSize);
  Reader checksum{journal.substr(body.size())};
  if (checksum.Number(checksumSize) != Checksum(body)) return std::nullopt;

  Reader reader{body.substr(opening.size())};
  const std::optional<std::uint64_t> count = reader.Number(4);
  if (!count) return std::nullopt;
  SavedFiles files;
  for (std::uint64_t index = 0; index < *count; ++index) {
    const std::optional<std::uint64_t> kind = reader.Number(1);
    const std::optional<std::uint64_t> nameSize = reader.Number(4);
    const std::optional<std::string_view> name = nameSize ? reader.Bytes(*nameSize) : std::nullopt;
    const std::optional<std::uint64_t> contentSize = reader.Number(8);
    const std::optional<std::string_view> content = contentSize ? reader.Bytes(*contentSize) : std::nullopt;
    // Since a failed read makes every later one fail, having the content means that the kind and
    // the name were read too and can be dereferenced.
    if (!content || !IsKnown(*kind) || !IsBareFileName(*name)) return std::nullopt;
    const auto savedKind = static_cast<SavedFile::Kind>(*kind);
    if (savedKind == SavedFile::Kind::deleted && !content->empty()) return std::nullopt;
    // An insertion that finds the name taken means the journal lists a file twice, which refuses
    // the whole of it.
    if (!files.try_emplace(std::string(*name), SavedFile{savedKind, std::string(*content)}).second) {
      return std::nullopt;
    }
  }
  if (!reader.isAtEnd()) return std::nullopt;
  return files;
}

}  // namespace rivetta::SaveJournal
