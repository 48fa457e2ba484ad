// The seam between the game and the disk. Everything the game stores goes through one of these, so a test can
// put another in its place and make any single operation fail.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace rivetta {

// Names the file and the reason in one line.
struct FileError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A file that was read but does not hold what was written to it, unlike one that cannot be read just now.
struct DamagedFileError : FileError {
  using FileError::FileError;
};

// Something else than a regular file stands where one was to be read: `whatIsThere` says what, as "a folder"
// or "a link to x".
struct NoFileError : FileError {
  NoFileError(std::filesystem::path path, std::string whatIsThere);
  std::filesystem::path path;
  std::string whatIsThere;
};

// A regular file opened for reading. It stays the file that was opened, whatever becomes of its name.
class OpenedFile {
 public:
  OpenedFile(int descriptor, std::filesystem::path path);
  OpenedFile(OpenedFile&& other) noexcept;
  OpenedFile& operator=(OpenedFile&& other) noexcept;
  ~OpenedFile();

  // As it was when the file was opened.
  std::uintmax_t size() const { return size_; }
  // Fills `into`, or less of it at the end of the file, and answers how much. Throws FileError.
  std::size_t Read(std::span<char> into);
  // The whole file, unless it holds more than `most` bytes: then nothing, and a file whose size says so is
  // not read at all. No more than one byte past `most` is read of one that grows meanwhile.
  std::optional<std::string> ReadAtMost(std::size_t most);

 private:
  int descriptor;
  std::filesystem::path path;
  std::uintmax_t size_ = 0;
};

// The real disk. Every operation but `Exists` throws `FileError` when it fails.
class FileSystem {
 public:
  using Path = std::filesystem::path;

  // Whether a link at the name of the folder that holds a file is followed to reach it.
  enum class FolderLink { followed, refused };

  virtual ~FileSystem() = default;

  virtual bool Exists(const Path& path);
  // Whether anything at all is there: a file, a folder, or a link, even one that leads nowhere.
  virtual bool IsTaken(const Path& path);
  // What stands there when that is anything but a regular file, as "a folder" or "a link to x"; none for a
  // regular file, or for nothing. A link is not followed, and nothing is opened.
  virtual std::optional<std::string> WhatElseIsAt(const Path& path);
  virtual std::string Read(const Path& path);
  // Opens a file once, so that what is checked is what is read: never through a link at its own name, nor at
  // its folder's when that is refused, and without waiting for a pipe to be written to. None when nothing is
  // there. Throws NoFileError when what it opened, or would have had to follow, is no regular file.
  virtual std::optional<OpenedFile> OpenToRead(const Path& path,
                                               FolderLink folderLink = FolderLink::followed);
  // Returns once the content is on the disk. A failure can leave part of it there: prefer `Replace`. It
  // writes into a regular file only, and never through a link at the name, nor waits for a pipe's reader.
  virtual void Write(const Path& path, std::string_view content);
  virtual void Rename(const Path& from, const Path& to);
  // Removing what is not there is no failure.
  virtual void Remove(const Path& path);
  virtual void CreateFolders(const Path& path);
  // The files directly in a folder, sorted; none when the folder does not exist.
  virtual std::vector<Path> List(const Path& folder);
  // Returns once what the folder lists, after renames and removals in it, is on the disk, so that a power cut
  // keeps their order.
  virtual void SyncFolder(const Path& folder);

  // As `Read`, for a file that may hold no more than `most` bytes: nothing when it holds more. A file whose
  // size is larger is not read at all, and no more than one byte past `most` is read of any other, so a file
  // that grows meanwhile ends there, and one without end, such as a device or a pipe, ends at once.
  virtual std::optional<std::string> ReadAtMost(const Path& path, std::size_t most);

  // Whatever fails, and whenever the program dies, the file holds either its old content or all of the new.
  // After a power cut the file may still hold its old content until its folder is synced (`SyncFolder`).
  // The new content is written to a draft beside the file first, and a failure removes that draft. A link, a
  // pipe or the like at the draft's name is removed first, never followed or opened.
  void Replace(const Path& path, std::string_view content);
  // Removes the drafts in a folder that a program which died while replacing its files left beside them. A
  // draft without its file is left alone, and one that cannot be removed is logged.
  void RemoveStaleDrafts(const Path& folder);

  // Of the draft that `Replace` writes beside a file.
  static constexpr std::string_view draftExtension = ".tmp";

 private:
  void RemoveWhatCannotBeADraft(const Path& draft);
};

// What a file of that mode is, said of any kind but a regular file or a link: "a folder", "a named pipe".
std::string KindOfFile(unsigned mode);

// True when joining `name` to a folder can only give a file directly in that folder.
bool IsBareFileName(std::string_view name);

}  // namespace rivetta
