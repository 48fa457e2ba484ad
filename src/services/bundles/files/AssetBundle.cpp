#include "services/bundles/files/AssetBundle.h"

#include <fmt/core.h>
#include <zip.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "app/singletons/PerRun.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace rivetta {
namespace {

// Our bundles unpack to little more than 3 MB, and no file of theirs packs smaller than a twentieth of
// itself. Far past that a bundle is a bomb: unpacking it would stall the frame that reads it and take
// hundreds of megabytes. Within these limits a whole bundle unpacks in about a tenth of a second.
constexpr zip_uint64_t largestContent = 16u << 20;
constexpr zip_uint64_t largestRatio = 100;
// Smaller files unpack too quickly to matter, however well they pack.
constexpr zip_uint64_t smallestRatioChecked = 1u << 20;
// Ours hold little more than a hundred files. Merely opening a directory of tens of thousands stalls a frame.
constexpr std::size_t largestFileCount = 4096;
// The smallest entry of a zip's directory, and how many more entries the zip library makes room for at a
// time when it finds more than the closing record counts.
constexpr std::uint64_t smallestEntry = 46, tableGrowth = 0x10000;
// Their files carry a few extra fields each at most. The zip library keeps every field apart, in 32 bytes
// or more, so a directory of millions of them takes hundreds of megabytes.
constexpr std::uint64_t largestFieldCount = 16 * largestFileCount;

PerRun<std::vector<std::unique_ptr<AssetBundle>>> loadedBundles;

// A zip stores local times, so this one has to be local to come out the same everywhere.
std::time_t PackingTime() {
  std::tm date{};
  date.tm_year = 120;
  date.tm_mday = 1;
  date.tm_isdst = -1;
  return std::mktime(&date);
}

bool AddToArchive(zip_t* archive, const std::string& name, const std::string& content) {
  zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
  const zip_int64_t index = source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
  if (index < 0) zip_source_free(source);
  return index >= 0 && zip_file_set_mtime(archive, index, PackingTime(), 0) == 0;
}

std::string ContentOf(zip_source_t* source) {
  zip_stat_t about;
  if (zip_source_stat(source, &about) != 0 || zip_source_open(source) != 0) return {};
  std::string content(about.size, '\0');
  zip_source_read(source, content.data(), content.size());
  zip_source_close(source);
  return content;
}

std::string Megabytes(zip_uint64_t bytes) {
  return fmt::format("{:.1f} MB", static_cast<double>(bytes) / 1e6);
}

// Judged by what the zip's directory declares, before anything is unpacked. Empty when the bundle may be
// read.
std::string Refusal(zip_t* archive) {
  zip_uint64_t content = 0;
  for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
    zip_stat_t about;
    zip_stat_init(&about);
    if (zip_stat_index(archive, i, 0, &about) != 0 || !(about.valid & ZIP_STAT_SIZE)) continue;
    const zip_uint64_t packed = about.valid & ZIP_STAT_COMP_SIZE ? about.comp_size : 0;
    if (about.size > smallestRatioChecked && about.size / largestRatio > packed) {
      return fmt::format("its file {} would unpack to {} from {}, more than {} times its size", about.name,
                         Megabytes(about.size), Megabytes(packed), largestRatio);
    }
    content += about.size;
    if (content > largestContent)
      return fmt::format("its files would unpack to more than {}", Megabytes(largestContent));
  }
  return {};
}

std::string TooManyFiles(std::uint64_t files) {
  return fmt::format("it holds {} files, more than {}", files, largestFileCount);
}

// What a zip's closing records declare, read before the zip is opened.
struct Directory {
  // What they all claim together.
  std::uint64_t files = 0;
  // The extra fields of the entries that the zip library reads for them.
  std::uint64_t fields = 0;
  // How many of them the library reads whole. Where there is more than one it compares them by reading
  // every file's own header, extra fields and all, for each record it finds.
  std::uint64_t directories = 0;
  // That of the record that, with its comment, ends the zip. None when no record does: then the bytes are
  // no zip, whatever another record says.
  std::optional<std::string_view> comment;
};

std::uint64_t Little(std::string_view bytes, std::size_t at, int length) {
  std::uint64_t value = 0;
  for (int i = length; i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// A short closing record is followed by a comment of at most 65535 bytes and may follow a locator of the
// larger record, so the zip library looks for closing records in that much of the end.
constexpr std::size_t closingRecordSize = 22, searchedSize = closingRecordSize + 0xffff + 20;

// What a closing record claims of its directory.
struct ClosingRecord {
  std::uint64_t files = 0;
  std::uint64_t directorySize = 0;
  std::uint64_t directoryAt = 0;
  // The library reads no more entries than a larger record counts.
  bool isLarger = false;
  // When the short record's comment runs past the end, or a larger record's directory does not end before
  // that record, the library reads no entry of its directory.
  bool isReadable = false;
};

bool IsCommentWhole(std::string_view bytes, std::size_t shortAt) {
  return shortAt + closingRecordSize + Little(bytes, shortAt + 20, 2) <= bytes.size();
}

// A zip of 65535 files or more keeps its count in a larger record, found through a locator just before
// the short one, and leaves the most there. The zip library reads the larger record whenever the locator
// is there, whatever the short one claims. None when there is no such record.
std::optional<ClosingRecord> ReadLargerRecord(std::string_view bytes, std::size_t shortAt) {
  constexpr std::size_t locatorSize = 20, recordSize = 56;
  if (shortAt < locatorSize) return std::nullopt;
  const std::size_t locatorAt = shortAt - locatorSize;
  if (bytes.substr(locatorAt, 4) != "PK\x06\x07" || locatorAt < recordSize) return std::nullopt;
  const std::uint64_t at = Little(bytes, locatorAt + 8, 8);
  if (at > locatorAt - recordSize || bytes.substr(at, 4) != "PK\x06\x06") return std::nullopt;
  ClosingRecord record{Little(bytes, at + 32, 8), Little(bytes, at + 40, 8), Little(bytes, at + 48, 8), true};
  record.isReadable = IsCommentWhole(bytes, shortAt) && record.directoryAt <= at &&
                      record.directorySize <= at - record.directoryAt;
  return record;
}

// None for a record of a zip on several disks, with two counts that differ, or with a directory that does
// not end before the record: the library sets up nothing for that.
std::optional<ClosingRecord> ReadShortRecord(std::string_view bytes, std::size_t at) {
  const ClosingRecord record{Little(bytes, at + 10, 2), Little(bytes, at + 12, 4), Little(bytes, at + 16, 4),
                             false, IsCommentWhole(bytes, at)};
  if (Little(bytes, at + 4, 4) != 0 || Little(bytes, at + 8, 2) != record.files ||
      record.directoryAt + record.directorySize > at)
    return std::nullopt;
  return record;
}

// The extra fields that an entry carries, up to one more than the most: the library keeps each apart.
std::uint64_t ExtraFields(std::string_view fields, std::uint64_t most) {
  std::uint64_t count = 0;
  for (std::size_t at = 0; at + 4 <= fields.size() && count <= most; at += 4 + Little(fields, at + 2, 2))
    ++count;
  return count;
}

// What the zip library makes of a record's directory.
enum class Reading { nothing, whole, pastTheCount };

struct Walk {
  Reading reading = Reading::nothing;
  // Those of the entries read, up to one more than the most that were asked for.
  std::uint64_t fields = 0;
};

// The zip library trusts a short record's count only so far. Having read that many entries, it reads on
// while the directory's declared size has room for another, growing its table 65536 entries at a time.
// A directory that starts within the stretch that it searched for closing records it reads from there, so
// within the declared size; one that starts before that it reads from the zip itself, and when an entry
// runs past the declared size it reads on until the entries stop. It keeps a directory whose entries fill
// the declared size. The walk takes no more steps than the count, and stops at the most fields.
Walk WalkDirectory(std::string_view bytes, const ClosingRecord& record, std::uint64_t mostFields) {
  Walk walk;
  if (!record.isReadable) return walk;
  const bool isSearched = record.directoryAt >= bytes.size() - std::min(bytes.size(), searchedSize);
  const std::uint64_t end = isSearched ? record.directoryAt + record.directorySize : bytes.size();
  std::uint64_t left = record.directorySize, at = record.directoryAt;
  for (std::uint64_t read = 0; read < record.files; ++read) {
    if (left == 0) return walk;
    // Where there is no whole entry the library stops too.
    if (at + smallestEntry > end || bytes.substr(at, 4) != "PK\x01\x02") return walk;
    const std::uint64_t nameSize = Little(bytes, at + 28, 2), fieldsSize = Little(bytes, at + 30, 2);
    const std::uint64_t size = smallestEntry + nameSize + fieldsSize + Little(bytes, at + 32, 2);
    if (at + size > end) return walk;
    walk.fields +=
        ExtraFields(bytes.substr(at + smallestEntry + nameSize, fieldsSize), mostFields - walk.fields);
    if (walk.fields > mostFields) return walk;
    at += size;
    // Past the declared size this wraps round, as it does in the library.
    left -= size;
  }
  walk.reading = left == 0                                   ? Reading::whole
                 : !record.isLarger && left >= smallestEntry ? Reading::pastTheCount
                                                             : Reading::nothing;
  return walk;
}

// On opening, the zip library looks at every closing record as far back as the largest comment and a
// locator reach, also at those inside a comment or followed by more bytes, and sets up the directory that
// each claims before it keeps the one that holds. So what they all claim adds up: for a short record that
// the library reads past, 65536 more and at least as many as its declared size can hold.
Directory ClosingRecords(std::string_view bytes) {
  constexpr std::string_view signature = "PK\x05\x06";
  Directory directory;
  if (bytes.size() < closingRecordSize) return directory;
  const std::size_t earliest = bytes.size() - std::min(bytes.size(), searchedSize);
  for (std::size_t at = bytes.size() - closingRecordSize + 1; at-- > earliest;) {
    if (bytes.substr(at, signature.size()) != signature) continue;
    std::optional<ClosingRecord> record = ReadLargerRecord(bytes, at);
    if (!record) record = ReadShortRecord(bytes, at);
    if (record) {
      std::uint64_t files = record->files;
      // Past a count or fields that are refused already there is nothing to find out, and no long walk to
      // take.
      if (directory.files <= largestFileCount && files <= largestFileCount - directory.files &&
          directory.fields <= largestFieldCount) {
        const Walk walk = WalkDirectory(bytes, *record, largestFieldCount - directory.fields);
        directory.fields += walk.fields;
        if (walk.reading == Reading::whole) ++directory.directories;
        if (walk.reading == Reading::pastTheCount)
          files = std::max(files + tableGrowth, record->directorySize / smallestEntry);
      }
      // A larger record can claim up to the largest number there is, so the sum stops there.
      directory.files = std::min(directory.files, std::numeric_limits<std::uint64_t>::max() - files) + files;
    }
    const std::size_t commentSize = Little(bytes, at + 20, 2);
    if (at + closingRecordSize + commentSize == bytes.size())
      directory.comment = bytes.substr(at + closingRecordSize);
  }
  return directory;
}

zip_t* OpenArchive(const std::string& bytes) {
  if (bytes.empty()) return nullptr;
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
  zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr;
  if (!archive) zip_source_free(source);
  return archive;
}

}  // namespace

std::string AssetBundle::Pack(const std::string& name, const Files& files) {
  if (files.empty()) throw std::runtime_error("the bundle " + name + " has no files");
  const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> target(
      zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
  zip_t* archive = zip_open_from_source(target.get(), ZIP_TRUNCATE, nullptr);
  if (!archive) throw std::runtime_error("cannot start the bundle " + name);
  zip_source_keep(target.get());

  const auto add = [archive](const auto& file) { return AddToArchive(archive, file.first, file.second); };
  if (!std::ranges::all_of(files, add) ||
      zip_set_archive_comment(archive, name.data(), static_cast<zip_uint16_t>(name.size())) != 0 ||
      zip_close(archive) != 0) {
    const std::string reason = zip_strerror(archive);
    zip_discard(archive);
    throw std::runtime_error("cannot pack the bundle " + name + ": " + reason);
  }
  return ContentOf(target.get());
}

AssetBundle::AssetBundle(std::string bytes)
    : bytes_(std::move(bytes)), archive(OpenArchive(bytes_), zip_discard) {
  if (!archive) return;
  int length = 0;
  if (const char* comment = zip_get_archive_comment(archive.get(), &length, 0)) name_.assign(comment, length);
}

Handle<AssetBundle> AssetBundle::LoadFromMemory(std::string bytes) {
  const auto refuse = [](std::string_view name, const std::string& refusal) {
    log::Warning("The bundle {} is refused: {}", name.empty() ? "without a name" : name, refusal);
    return nullptr;
  };
  const Directory directory = ClosingRecords(bytes);
  const std::string_view name = directory.comment.value_or("");
  if (directory.files > largestFileCount) return refuse(name, TooManyFiles(directory.files));
  if (directory.fields > largestFieldCount)
    return refuse(name, fmt::format("its files carry more than {} extra fields", largestFieldCount));
  if (directory.directories > 1)
    return refuse(name, fmt::format("it has {} directories, where a zip has one", directory.directories));
  if (!directory.comment) return nullptr;
  std::unique_ptr<AssetBundle> bundle(new AssetBundle(std::move(bytes)));
  if (!bundle->archive) return nullptr;
  // Whatever the closing records seemed to say, the count that the opening found is the one that is read.
  if (const zip_int64_t files = zip_get_num_entries(bundle->archive.get(), 0);
      static_cast<zip_uint64_t>(files) > largestFileCount)
    return refuse(bundle->name_, TooManyFiles(files));
  if (const std::string refusal = Refusal(bundle->archive.get()); !refusal.empty())
    return refuse(bundle->name_, refusal);
  for (zip_int64_t i = 0; i < zip_get_num_entries(bundle->archive.get(), 0); ++i) {
    const char* entry = zip_get_name(bundle->archive.get(), i, 0);
    if (entry && !std::string_view(entry).ends_with('/')) bundle->assetNames.emplace_back(entry);
  }
  return loadedBundles->emplace_back(std::move(bundle)).get();
}

void AssetBundle::UnloadAllAssetBundles() {
  while (!loadedBundles->empty()) loadedBundles->back()->Unload();
}

std::vector<std::string> AssetBundle::GetAllScenePaths() const {
  std::vector<std::string> paths = assetNames;
  std::erase_if(paths,
                [](const auto& path) { return !path.ends_with(".json") || path.find('/') != path.npos; });
  return paths;
}

bool AssetBundle::Contains(std::string_view assetName) const {
  return std::ranges::find(assetNames, assetName) != assetNames.end();
}

std::optional<std::string> AssetBundle::Read(std::string_view assetName) const {
  zip_stat_t about;
  if (zip_stat(archive.get(), std::string(assetName).c_str(), 0, &about) != 0 || about.size > largestContent)
    return std::nullopt;
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(
      zip_fopen_index(archive.get(), about.index, 0), zip_fclose);
  if (!file) return std::nullopt;

  std::string content(about.size, '\0');
  // The checksum is compared only when a read meets the end.
  char beyond = 0;
  if (zip_fread(file.get(), content.data(), content.size()) != std::ssize(content) ||
      zip_fread(file.get(), &beyond, 1) != 0)
    return std::nullopt;
  return content;
}

void AssetBundle::Adopt(GameObject& object) { objects.emplace_back(object); }

void AssetBundle::Unload() {
  for (GameObject* object : objects) Destroy(object);
  std::erase_if(*loadedBundles, [this](const auto& bundle) { return bundle.get() == this; });
}

}  // namespace rivetta
