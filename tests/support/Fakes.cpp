/*
 * Wraps the real disk so that a test can make its operations fail, stall or race with another
 * program. Reads, writes, renames and removals all draw on one countdown, set by Arm and used up
 * in TakeTurn. Those that change the disk first pass BeginChange, which holds them back while
 * another thread is the holder and counts them by thread. One mutex guards the countdown, the
 * holder and the counts, and it is released before the disk is touched.
 */
#include "support/Fakes.h"

#include <fstream>
#include <stdexcept>
#include <thread>

#include "engine/platform/Guid.h"

namespace rivetta {

TemporaryFolder::TemporaryFolder() : path(std::filesystem::temp_directory_path() / ("rivetta-" + NewGuid())) {
  std::filesystem::create_directory(path);
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  // This overload reports a failed removal through the error code; an exception leaving a
  // destructor would end the program.
  std::filesystem::remove_all(path, ignored);
}

std::uint64_t BytesReadSoFar() {
  std::ifstream io{"/proc/self/io"};
  std::string name;
  std::uint64_t count = 0;
  // The file is made of pairs such as "rchar: 4096", so a word and a number are taken at a time.
  while (io >> name >> count) {
    if (name == "rchar:") return count;
  }
  throw std::runtime_error("the system does not tell how much a process has read");
}

std::optional<std::string> ContentsOf(const std::filesystem::path& path) {
  return std::filesystem::is_regular_file(path) ? std::optional{FileSystem{}.Read(path)} : std::nullopt;
}

bool FaultyFileSystem::Exists(const Path& path) {
  const bool exists = FileSystem::Exists(path);
  // The answer is taken before the hook runs. If the hook deletes the file, the caller still hears
  // that it exists, which is the race to be tested.
  if (afterLooking) afterLooking(path);
  return exists;
}

std::optional<std::string> FaultyFileSystem::WhatElseIsAt(const Path& path) {
  std::optional<std::string> what = FileSystem::WhatElseIsAt(path);
  if (afterLooking) afterLooking(path);
  return what;
}

std::string FaultyFileSystem::Read(const Path& path) {
  FailRead(path);
  return FileSystem::Read(path);
}

std::optional<std::string> FaultyFileSystem::ReadAtMost(const Path& path, std::size_t most) {
  FailRead(path);
  return FileSystem::ReadAtMost(path, most);
}

std::optional<OpenedFile> FaultyFileSystem::OpenToRead(const Path& path, FolderLink folderLink) {
  FailRead(path);
  return FileSystem::OpenToRead(path, folderLink);
}

void FaultyFileSystem::HoldOtherThreads() {
  const std::lock_guard lock(turnMutex);
  holder = std::this_thread::get_id();
}

void FaultyFileSystem::LetThrough() {
  {
    const std::lock_guard lock(turnMutex);
    holder.reset();
  }
  // Every waiting thread has to wake, as several may be held, and the lock is already released so
  // that they can take it at once.
  released.notify_all();
}

int FaultyFileSystem::ChangesMadeBy(std::thread::id thread) const {
  const std::lock_guard lock(turnMutex);
  const auto found = changes.find(thread);
  return found == changes.end() ? 0 : found->second;
}

void FaultyFileSystem::BeginChange() {
  std::unique_lock lock(turnMutex);
  released.wait(lock, [&] { return !holder || *holder == std::this_thread::get_id(); });
  // Counted after the wait, so a change that is still held back is not in the number, while one
  // that fails afterwards is.
  ++changes[std::this_thread::get_id()];
}

void FaultyFileSystem::Write(const Path& path, std::string_view content) {
  BeginChange();
  // Unlike the real one it does not wait for the disk, which would be most of a test's time.
  if (writeDelay.count() > 0) std::this_thread::sleep_for(writeDelay);
  // Opening the stream empties the file before the turn is taken, so a failed write loses the old
  // content too: of 9 new bytes, 4 are left.
  std::ofstream file{path, std::ios::binary};
  const bool succeeds = TakeTurn();
  file << (succeeds ? content : content.substr(0, content.size() / 2)) << std::flush;
  if (!succeeds && failsAsNoFile) throw std::length_error("no room to write " + path.string());
  if (!succeeds || !file) throw FileError("cannot write " + path.string());
}

void FaultyFileSystem::Rename(const Path& from, const Path& to) {
  BeginChange();
  // The lock lasts until the end of this if statement. It has to be gone before TakeTurn, which
  // locks the same mutex, and that mutex cannot be locked twice by one thread.
  if (const std::lock_guard lock(turnMutex); unreplaceable.contains(to))
    throw FileError("cannot replace " + to.string() + ": Permission denied");
  if (!TakeTurn()) throw FileError("the rename was made to fail");
  FileSystem::Rename(from, to);
}

void FaultyFileSystem::Remove(const Path& path) {
  BeginChange();
  if (!TakeTurn()) throw FileError("the removal was made to fail");
  FileSystem::Remove(path);
}

void FaultyFileSystem::FailRead(const Path& path) {
  // Looked up before the turn is taken, so a refused path leaves the countdown untouched.
  if (const std::lock_guard lock(turnMutex); unreadable.contains(path))
    throw FileError("cannot read " + path.string() + ": Permission denied");
  if (!TakeTurn()) throw FileError("the read was made to fail");
}

void FaultyFileSystem::Heal() {
  const std::lock_guard lock(turnMutex);
  // Only the countdown ends here; hasFailed still tells of an earlier failure until Arm clears it.
  operationsLeft.reset();
}

bool FaultyFileSystem::hasFailed() const {
  const std::lock_guard lock(turnMutex);
  return hasFailed_;
}

void FaultyFileSystem::Arm(int n, bool isLasting) {
  const std::lock_guard lock(turnMutex);
  operationsLeft = n;
  isFailureLasting = isLasting;
  hasFailed_ = false;
}

bool FaultyFileSystem::TakeTurn() {
  const std::lock_guard lock(turnMutex);
  // With 2 left, two operations succeed and the third finds 0 and fails. A lasting failure leaves
  // the count below zero, so all later ones fail too; a single one clears it, and they succeed
  // again.
  if (!operationsLeft || (*operationsLeft)-- > 0) return true;
  hasFailed_ = true;
  if (!isFailureLasting) operationsLeft.reset();
  return false;
}

}  // namespace rivetta
