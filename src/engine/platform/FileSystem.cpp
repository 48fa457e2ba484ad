#include "engine/platform/FileSystem.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/UnflushedWrites.h"

namespace rivetta {
namespace {

struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

[[noreturn]] void Fail(std::string_view action, const FileSystem::Path& path,
                       std::error_code error = {errno, std::generic_category()}) {
  throw FileError(fmt::format("cannot {} {}: {}", action, path.string(), error.message()));
}

File Open(const FileSystem::Path& path) {
  File file{std::fopen(path.c_str(), "rbe")};
  if (!file) Fail("read", path);
  return file;
}

// The first `most` bytes of the file, or all of it when it holds fewer, in a string that has `room` from the
// start. The stream has no buffer, which would ask a device or a pipe for a block more than is taken.
std::string ReadUpTo(std::FILE* file, const FileSystem::Path& path, std::size_t most, std::size_t room = 0) {
  std::setvbuf(file, nullptr, _IONBF, 0);
  std::string content;
  content.reserve(room);
  std::array<char, 16384> block;
  while (const size_t count =
             std::fread(block.data(), 1, std::min(block.size(), most - content.size()), file)) {
    content.append(block.data(), count);
  }
  if (std::ferror(file)) Fail("read", path);
  return content;
}

// Closes what it holds when it goes.
class Descriptor {
 public:
  explicit Descriptor(int descriptor) : descriptor(descriptor) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (descriptor >= 0) close(descriptor);
  }

  int get() const { return descriptor; }
  int release() { return std::exchange(descriptor, -1); }

 private:
  int descriptor;
};

// What stands at a name that could not be opened without following a link there, or as a folder.
std::string WhatStandsAt(int folder, const FileSystem::Path& name) {
  struct stat about {};
  if (fstatat(folder, name.c_str(), &about, AT_SYMLINK_NOFOLLOW) != 0) return "no regular file";
  if (!S_ISLNK(about.st_mode)) return KindOfFile(about.st_mode);
  std::array<char, 4096> target{};
  const ssize_t length = readlinkat(folder, name.c_str(), target.data(), target.size() - 1);
  return length < 0 ? "a link" : fmt::format("a link to {}", std::string_view(target.data(), length));
}

}  // namespace

NoFileError::NoFileError(std::filesystem::path path, std::string whatIsThere)
    : FileError(fmt::format("{} is {}, and no regular file", path.string(), whatIsThere)),
      path(std::move(path)),
      whatIsThere(std::move(whatIsThere)) {}

OpenedFile::OpenedFile(int descriptor, std::filesystem::path path)
    : descriptor(descriptor), path(std::move(path)) {
  struct stat about {};
  if (fstat(descriptor, &about) != 0) Fail("read", this->path);
  if (!S_ISREG(about.st_mode)) throw NoFileError(this->path, KindOfFile(about.st_mode));
  size_ = static_cast<std::uintmax_t>(about.st_size);
}

OpenedFile::OpenedFile(OpenedFile&& other) noexcept
    : descriptor(std::exchange(other.descriptor, -1)), path(std::move(other.path)), size_(other.size_) {}

OpenedFile& OpenedFile::operator=(OpenedFile&& other) noexcept {
  std::swap(descriptor, other.descriptor);
  std::swap(path, other.path);
  std::swap(size_, other.size_);
  return *this;
}

OpenedFile::~OpenedFile() {
  if (descriptor >= 0) close(descriptor);
}

std::size_t OpenedFile::Read(std::span<char> into) {
  std::size_t filled = 0;
  while (filled < into.size()) {
    const ssize_t count = read(descriptor, into.data() + filled, into.size() - filled);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) Fail("read", path);
    if (count == 0) break;
    filled += static_cast<std::size_t>(count);
  }
  return filled;
}

std::optional<std::string> OpenedFile::ReadAtMost(std::size_t most) {
  if (size_ > most) return std::nullopt;
  // One byte more than it said tells a file that has grown, which is then read on to one byte past `most`.
  std::string content(static_cast<std::size_t>(size_) + 1, '\0');
  content.resize(Read(content));
  std::array<char, 16384> block;
  while (content.size() > size_ && content.size() <= most) {
    const std::size_t count = Read(std::span(block).first(std::min(block.size(), most + 1 - content.size())));
    if (count == 0) break;
    content.append(block.data(), count);
  }
  if (content.size() > most) return std::nullopt;
  return content;
}

bool FileSystem::Exists(const Path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

bool FileSystem::IsTaken(const Path& path) {
  std::error_code error;
  return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

std::optional<std::string> FileSystem::WhatElseIsAt(const Path& path) {
  struct stat about {};
  if (lstat(path.c_str(), &about) != 0 || S_ISREG(about.st_mode)) return std::nullopt;
  if (!S_ISLNK(about.st_mode)) return KindOfFile(about.st_mode);
  std::error_code unreadable;
  const Path target = std::filesystem::read_symlink(path, unreadable);
  return unreadable ? "a link" : fmt::format("a link to {}", target.string());
}

std::string FileSystem::Read(const Path& path) { return ReadUpTo(Open(path).get(), path, SIZE_MAX); }

std::optional<OpenedFile> FileSystem::OpenToRead(const Path& path, FolderLink folderLink) {
  const Path folder = path.has_parent_path() ? path.parent_path() : Path(".");
  const int asFolder =
      O_RDONLY | O_DIRECTORY | O_CLOEXEC | (folderLink == FolderLink::refused ? O_NOFOLLOW : 0);
  const Descriptor openedFolder{open(folder.c_str(), asFolder)};
  if (openedFolder.get() < 0) {
    if (errno == ENOENT) return std::nullopt;
    if (errno == ELOOP || errno == ENOTDIR) throw NoFileError(folder, WhatStandsAt(AT_FDCWD, folder));
    Fail("read", path);
  }
  // A pipe opens at once this way, and then is seen to be no file; a device is no terminal of ours.
  Descriptor file{openat(openedFolder.get(), path.filename().c_str(),
                         O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
  if (file.get() < 0) {
    if (errno == ENOENT) return std::nullopt;
    if (errno == ELOOP) throw NoFileError(path, WhatStandsAt(openedFolder.get(), path.filename()));
    Fail("read", path);
  }
  // Reading a regular file waits for the disk, as it should.
  fcntl(file.get(), F_SETFL, 0);
  OpenedFile opened{file.get(), path};
  file.release();
  return opened;
}

std::optional<std::string> FileSystem::ReadAtMost(const Path& path, std::size_t most) {
  const File file = Open(path);
  // All the room that it may need, at once: a string that grew to it would double its room past it. A file
  // that tells its size needs no more than that, unless it grows.
  std::size_t room = most + 1;
  struct stat status {};
  if (fstat(fileno(file.get()), &status) == 0 && S_ISREG(status.st_mode)) {
    if (static_cast<std::uintmax_t>(status.st_size) > most) return std::nullopt;
    room = static_cast<std::size_t>(status.st_size);
  }
  std::string content = ReadUpTo(file.get(), path, most + 1, room);
  if (content.size() > most) return std::nullopt;
  return content;
}

void FileSystem::Write(const Path& path, std::string_view content) {
  const Descriptor file{open(
      path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666)};
  if (file.get() < 0) Fail("write", path);
  struct stat about {};
  if (fstat(file.get(), &about) != 0) Fail("write", path);
  if (!S_ISREG(about.st_mode)) throw NoFileError(path, KindOfFile(about.st_mode));
  for (std::size_t written = 0; written < content.size();) {
    const ssize_t count = write(file.get(), content.data() + written, content.size() - written);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) Fail("write", path);
    written += static_cast<std::size_t>(count);
  }
  if (!UnflushedWrites::areAllowed() && fdatasync(file.get()) != 0) Fail("write", path);
}

void FileSystem::Rename(const Path& from, const Path& to) {
  std::error_code error;
  std::filesystem::rename(from, to, error);
  if (error) Fail("replace", to, error);
}

void FileSystem::Remove(const Path& path) {
  std::error_code error;
  std::filesystem::remove(path, error);
  if (error) Fail("remove", path, error);
}

void FileSystem::SyncFolder(const Path& folder) {
  if (UnflushedWrites::areAllowed()) return;
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) Fail("sync", folder);
  const bool isSynced = fsync(descriptor) == 0;
  const int error = errno;
  close(descriptor);
  if (!isSynced) Fail("sync", folder, {error, std::generic_category()});
}

void FileSystem::CreateFolders(const Path& path) {
  std::error_code error;
  std::filesystem::create_directories(path, error);
  if (error) Fail("create", path, error);
}

std::vector<FileSystem::Path> FileSystem::List(const Path& folder) {
  std::vector<Path> files;
  std::error_code error;
  for (std::filesystem::directory_iterator entry{folder, error}, end; !error && entry != end;
       entry.increment(error)) {
    if (Exists(entry->path())) files.push_back(entry->path());
  }
  if (error && error != std::errc::no_such_file_or_directory) Fail("list", folder, error);
  std::ranges::sort(files);
  return files;
}

void FileSystem::Replace(const Path& path, std::string_view content) {
  const Path draft = path.string().append(draftExtension);
  RemoveWhatCannotBeADraft(draft);
  try {
    Write(draft, content);
    Rename(draft, path);
  } catch (const FileError&) {
    try {
      Remove(draft);
    } catch (const FileError&) {
      // The next start removes it, once the file that it was to replace is there.
    }
    throw;
  }
}

// A link at a draft's name would have the draft written through it, to wherever it leads, and a pipe would
// hold the write up for as long as nothing reads it. Neither holds anything of ours, so it goes. A folder may
// hold something, so it stays, and the write fails.
void FileSystem::RemoveWhatCannotBeADraft(const Path& draft) {
  std::error_code error;
  const std::filesystem::file_type kind = std::filesystem::symlink_status(draft, error).type();
  using enum std::filesystem::file_type;
  if (error || kind == regular || kind == not_found || kind == directory) return;
  if (const std::optional<std::string> what = WhatElseIsAt(draft)) {
    log::Warning("{} is {}, where a draft belongs, and is removed", draft.string(), *what);
  }
  Remove(draft);
}

void FileSystem::RemoveStaleDrafts(const Path& folder) {
  try {
    for (const Path& file : List(folder)) {
      if (file.extension() != draftExtension || !Exists(Path{file}.replace_extension())) continue;
      try {
        Remove(file);
      } catch (const FileError& error) {
        log::Warning("A draft is left behind: {}", error.what());
      }
    }
  } catch (const FileError& error) {
    log::Warning("Drafts are not looked for: {}", error.what());
  }
}

std::string KindOfFile(unsigned mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "no regular file";
}

bool IsBareFileName(std::string_view name) {
  constexpr std::string_view forbidden{"/\\\0", 3};
  return !name.empty() && name != "." && name != ".." && name.find_first_of(forbidden) == name.npos;
}

}  // namespace rivetta
