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

}  // namespace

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
  const File file{std::fopen(path.c_str(), "wbe")};
  const bool isWritten =
      file && (content.empty() || std::fwrite(content.data(), content.size(), 1, file.get()) == 1) &&
      std::fflush(file.get()) == 0 && (UnflushedWrites::areAllowed() || fdatasync(fileno(file.get())) == 0);
  if (!isWritten) Fail("write", path);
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
