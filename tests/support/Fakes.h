// What a test puts in the platform's seams.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/platform/DateTime.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/FileSystem.h"

namespace rivetta {

// A new empty folder, removed with all that is in it.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path path;
};

// What the disk holds at `path`, whatever the game's seam is told to do; none when it holds no file there.
std::optional<std::string> ContentsOf(const std::filesystem::path& path);

// How many bytes this process has read so far, from files and from anything else.
std::uint64_t BytesReadSoFar();

// The real disk, until it is told to fail. Reads, writes, renames and removals count as operations, from any
// thread; a write that fails leaves half of its content behind.
class FaultyFileSystem : public FileSystem {
 public:
  // `n` counts from 0, from now.
  void FailOnly(int n) { Arm(n, false); }
  // As if the program had died there.
  void FailFrom(int n) { Arm(n, true); }
  void Heal();
  // Whether an operation has failed since it was last told to.
  bool hasFailed() const;

  // Reads of these fail as they would for a file that the player may not read. They count as no operation.
  std::set<Path> unreadable;
  // Nothing replaces these, as for a file in a folder that the player may not write to. Neither counts.
  std::set<Path> unreplaceable;
  // A write that is made to fail throws an error of another kind than a file's, as a library might.
  bool failsAsNoFile = false;
  // Each write waits this long first, as on a slow disk.
  std::chrono::milliseconds writeDelay{0};
  // From then on the writes, renames and removals of every thread but this one wait, as on a disk that has
  // stalled under the store's writer, until they are let through.
  void HoldOtherThreads();
  void LetThrough();
  // How many writes, renames and removals a thread has made.
  int ChangesMadeBy(std::thread::id thread) const;
  // Called with the path each time that the game has looked at what stands there, as another program could
  // swap it for something else just then.
  std::function<void(const Path&)> afterLooking;

  bool Exists(const Path& path) override;
  std::optional<std::string> WhatElseIsAt(const Path& path) override;

  std::string Read(const Path& path) override;
  std::optional<std::string> ReadAtMost(const Path& path, std::size_t most) override;
  std::optional<OpenedFile> OpenToRead(const Path& path, FolderLink folderLink) override;
  void Write(const Path& path, std::string_view content) override;
  void Rename(const Path& from, const Path& to) override;
  void Remove(const Path& path) override;

 private:
  // Throws as a read that is made to fail.
  void FailRead(const Path& path);
  void Arm(int n, bool isLasting);
  bool TakeTurn();

  // Waits while held, and counts the change.
  void BeginChange();

  mutable std::mutex turnMutex;
  std::condition_variable released;
  std::optional<std::thread::id> holder;
  std::map<std::thread::id, int> changes;
  std::optional<int> operationsLeft;
  bool isFailureLasting = false;
  bool hasFailed_ = false;
};

// Stands still unless it is moved. It starts at noon UTC on 1 June 2025, two hours east of Greenwich. It is
// moved on the game's thread and read on any, as by the store's writer when it keeps damage aside.
class ManualClock : public WallClock {
 public:
  void Advance(TimeSpan span) { elapsed = elapsed.load() + span; }
  // As the system's clock set by hand: the date moves, and the time since the start runs on as before.
  void MoveDate(TimeSpan span) { dateMoved = dateMoved.load() + span; }

  DateTime utcNow() const override { return start + elapsed.load() + dateMoved.load(); }
  TimeSpan utcOffset() const override { return offset; }
  double secondsSinceStart() const override { return TotalSeconds(elapsed.load()); }

  DateTime start = DateTime::UnixEpoch() + std::chrono::seconds{1'748'779'200};
  TimeSpan offset = std::chrono::hours{2};

 private:
  std::atomic<TimeSpan> elapsed{};
  std::atomic<TimeSpan> dateMoved{};
};

// Starts no browser, unless told to start its `opener` as the game does: "false", say, for a machine on which
// nothing can open a page. What it does not start waits until `GiveUp`, as an opener that gives up late.
class RecordingDesktop : public Desktop {
 public:
  std::vector<std::string> openedAddresses;
  bool startsOpener = false;

  void GiveUp() {
    for (const Action& onFailure : std::exchange(waiting, {})) Call(onFailure);
  }

 private:
  void Launch(std::vector<std::string> command, Action onFailure) override {
    openedAddresses.push_back(command.back());
    if (startsOpener) return Desktop::Launch(std::move(command), std::move(onFailure));
    waiting.push_back(std::move(onFailure));
  }

  std::vector<Action> waiting;
};

}  // namespace rivetta
