// The default store. It keeps every file twice: as a preference (bytes as Base64), which is written first and
// read first, and as a file in the data folder. Each copy is replaced atomically and on its own, so a copy
// that cannot be written leaves the other to be written; a damaged preference gives way to the file. A name
// that is not a bare file name never exists, and cannot be read or written; one longer than the disk can hold
// beside a draft's extension cannot be written, and is refused at once.
//
// A copy that holds more than `largestFile` bytes, or a preference whose Base64 text does, is damaged, and no
// more of it is read than a byte past the most that it may hold. So is anything but a regular file at a
// copy's place, a link, a folder or a pipe, which is neither followed nor opened: the file exists, and
// reading that copy throws `DamagedFileError`. A write first moves such a thing aside, as damage is kept
// aside. The lock, the preferences' folder and the drafts that the engine keeps in the data folder are no
// files of the store: they never exist, and cannot be read or written.
//
// A copy that cannot be written is logged once, and again only after it has been written since. A file whose
// copies exist but could not be read is held: no save of it is written until one of them has been read. A
// file whose copies were read and hold no record is put aside, under names of its own, before it is lost; its
// owner starts it afresh, and the cloud save is told, since that fresh file is no change of the player's.
//
// A save, or the saves of a transaction as one, is handed whole to the store's own writer, a thread that
// writes them in the order given and leaves the game's thread to go on; every read through the store sees it
// from then on. What has been handed over is written within a moment of a healthy disk; a kill loses at most
// the last saves handed over, each whole. The folder is synced after each rename, so that a power cut keeps
// their order. When the store goes it waits a few seconds at most for the writer, and the log names what
// could not be written; a write that the disk has still not finished a few seconds later is left to it, and
// the game ends there as a kill would end it. A journal that could be read only during play is finished by
// the writer too. With `Platform::savesWaitForTheDisk`, whoever saves waits for the writer, and is
// answered as the disk answered.
//
// Saves made inside a `StoreTransaction` are held until its end and then written as one, through a journal in
// the data folder. A save that could not be written, alone or with others, is kept: every read sees it, and
// it is written again, as a whole with those it was made with, at the next save of any file and at the
// latest when the store goes with the game. A journal that a run left is finished as the store is made,
// before anything is read. While one cannot be read, the disk may hold its saves in part: every read and
// every save is refused, as that of a file that cannot be read, until it has been read and finished; then a
// file of it that was found missing meanwhile is held. See `StoreTransaction.h` for what this promises.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "app/singletons/Singleton.h"
#include "engine/core/Signal.h"
#include "engine/platform/FileSystem.h"
#include "services/storage/NXFileIO.h"
#include "services/storage/SaveJournal.h"

namespace rivetta {

class NXFileIOPrefs : public NXFileIO, public Singleton<NXFileIOPrefs> {
 public:
  using Singleton::instance;

  // Finishes the journal of a transaction that a run left unfinished, or puts it aside when it is damaged.
  NXFileIOPrefs();
  // Waits for the writer as long as `closingWait` at most, has it write what could not be written so far, and
  // warns of what still cannot be. When the disk has not finished a write `stuckDiskWait` later, it says so
  // and ends the program at once.
  ~NXFileIOPrefs() override;
  NXFileIOPrefs(const NXFileIOPrefs&) = delete;
  NXFileIOPrefs& operator=(const NXFileIOPrefs&) = delete;

  // Both throw `FileError` when the new content is not on the disk yet: it is kept and written again, as
  // above, and every read sees it in the meantime.
  void WriteText(std::string_view path, std::string_view text) override;
  void Write(std::string_view path, std::string_view bytes) override;
  // Gives the Base64 text of a file that was written as bytes.
  std::optional<std::string> ReadText(std::string_view path) override;
  // None when the preference is damaged and there is no file. Throws `FileError` when a copy that might hold
  // the file cannot be read and no other can.
  std::optional<std::string> Read(std::string_view path) override;
  bool FileExists(std::string_view path) override;
  // Removes both copies; throws `FileError` when one of them stays, and is kept as a write is.
  void Delete(std::string_view path) override;

  // For `StoreTransaction`. `isAbandoned` drops the saves made since the scope began. Gives the files whose
  // saves were dropped, with those that refused to be saved: none when its saves are kept, or joined the
  // scope around it. It throws nothing.
  using FileNames = std::set<std::string, std::less<>>;
  void BeginTransaction();
  FileNames EndTransaction(bool isAbandoned);
  bool isInTransaction() const { return !scopes.empty(); }

  // Each save, by file name, as the store is handed it, before it is held or written.
  Signal<std::string_view> onSave;

  // The files whose last save could not be written, each with what it is to hold; they are written again
  // with the next save.
  SavedFiles unwritten() const;
  // Whether the last save of the file, if any, is on the disk: for one that must not tell others of a save,
  // such as the cloud save, before it is. False while the writer has it, or a transaction holds it.
  bool isOnTheDisk(std::string_view path) const { return !Pending(path); }
  // Whether everything handed to the writer so far is on the disk.
  bool isEverythingOnTheDisk() const;
  // A mark of all that has been handed to the writer so far, and whether all of that is on the disk now: for
  // one that waits for a save of files that may well be saved again meanwhile, as a purchase's files are.
  // Saves that a transaction still holds come after the mark.
  using HandOver = std::uint64_t;
  HandOver lastHandOver() const;
  bool isOnTheDisk(HandOver handOver) const;
  // Waits until the writer has written, or tried to write, all that it was handed so far, or `limit` has
  // passed: for a close, a test or a tool, never for the game while it is played. Gives
  // `isEverythingOnTheDisk`.
  bool WaitForTheWriter(std::chrono::milliseconds limit);

  static constexpr std::chrono::seconds closingWait{5};
  // How much longer a close waits for a write that the disk has not finished, before the game ends without
  // it.
  static constexpr std::chrono::seconds stuckDiskWait{5};

  // For a reader that could not use the preference: logs `problem` and gives the file, if there is one.
  std::optional<std::string> FallBackToFile(std::string_view path, const std::exception& problem);

  // Each copy alone, none when it is not there. They throw `FileError` for a copy that cannot be read just
  // now, and the preference's throws `DamagedFileError` for one that is damaged.
  std::optional<std::string> PreferenceCopy(std::string_view path);
  std::optional<std::string> FileCopy(std::string_view path);

  // For a reader that found copies of `path` and could read none of them: warns once, with `reason`, and has
  // every write of `path` refused until one of its copies has been read after all.
  void Hold(std::string_view path, std::string_view reason);
  void Release(std::string_view path);
  bool isHeld(std::string_view path) const { return heldFiles.contains(path); }

  // For a reader that read every copy of `path` there is and found no record in them, for the reason
  // `problem`. Each copy is moved aside, beside itself, to a name that says it is damaged and when, and that
  // no file had, so no later write or run goes over its bytes; one warning says where, and a hold on the file
  // ends. When a copy cannot be moved, the warning says so and the file is held as by `Hold`.
  void PutDamagedAside(std::string_view path, std::string_view problem);

  // The files found damaged this run, whose owners start them afresh, in the order found; and each one as it
  // is found, before its owner has a record again.
  const std::vector<std::string>& startedAfresh() const { return startedAfreshFiles; }
  Signal<std::string_view> onStartedAfresh;

  // For a reader that found neither copy of `path` there, whose owner starts it afresh too: the files found
  // missing so, each once in the order first found, and each one every time it is found. Only the cloud save
  // can tell whether one of them was held before, and so is lost.
  void FoundMissing(std::string_view path);
  const std::vector<std::string>& foundMissing() const { return missingFiles; }
  Signal<std::string_view> onFoundMissing;

  // Moves whatever stands at a copy's place but a regular file aside, as `PutDamagedAside` names it, without
  // following or opening it. Gives where each is kept; with `isSaid`, one warning for each says so. What
  // cannot be moved is warned of and left.
  std::vector<std::string> KeepAsideWhatIsNoFile(std::string_view path, bool isSaid = true);

  std::filesystem::path FullPath(std::string_view filename) const;
  const std::filesystem::path& GetInternalPath() const;

 private:
  // Writes now, or holds the save until the transaction ends.
  void Save(std::string_view path, SavedFile file);
  void Stage(std::string_view path, SavedFile file);
  // Hands the files to the writer, to be written together with those not written before, which keeps them
  // all when that fails. When the saver waits for the disk, throws `FileError` as the write failed.
  void Commit(SavedFiles changes);
  // Whether they can be written together with those not written before.
  bool Fit(const SavedFiles& changes) const;
  // The writer's thread.
  void WriteBehind();
  // Takes what was handed over and what could not be written before, and writes it all; keeps it when that
  // fails. Gives whether it is written.
  bool WriteTaken(std::unique_lock<std::mutex>& lock);
  // `isRetryOnly` when nothing was handed over since the files last failed.
  void WriteAll(const SavedFiles& files, bool wasFailing, bool isRetryOnly);
  void SyncFolders();
  void WriteJournal(const SavedFiles& files);
  void RemoveJournal();
  void FinishJournal();
  // Throws `FileError`, saying that `path` is not `refused`, while a journal that a run left stays unread.
  void FinishTheUnreadJournal(std::string_view path, std::string_view refused);
  void PutJournalAside(std::string_view problem);
  std::optional<std::string> MoveDamageAside(std::string_view path, std::string_view problem);
  void Apply(std::string_view path, const SavedFile& file);
  void WriteCopies(std::string_view path, std::string_view preference, std::string_view file);
  void DeleteCopies(std::string_view path);

  // What a read takes in place of the disk: a save not written yet, or none.
  std::optional<SavedFile> Pending(std::string_view path) const;
  bool IsPreferenceTaken(std::string_view path) const;
  std::string PreferenceText(std::string_view path) const;
  std::string FileText(std::string_view path) const;

  bool TryCopy(const std::filesystem::path& copy, const std::function<void()>& write);
  std::optional<std::string> FallBackFrom(std::string_view path, const FileError& problem);
  static void RefuseTheEnginesOwn(std::string_view path);

  std::set<std::string, std::less<>> heldFiles;
  std::set<std::filesystem::path> failingCopies;
  std::vector<std::string> startedAfreshFiles;
  std::vector<std::string> missingFiles;

  // One for each open transaction, the outermost first.
  struct Scope {
    // What its saves replaced among the staged ones.
    std::map<std::string, std::optional<SavedFile>, std::less<>> undo;
    // Held files that it tried to write, which keep all of the outermost one's saves from being written.
    FileNames refused;
  };
  std::vector<Scope> scopes;
  SavedFiles staged;
  FileNames EndOutermost(Scope scope, bool isAbandoned);

  const bool waitsForTheDisk;
  // Between the game's thread and the writer. What was handed over and is not taken yet, what the writer is
  // writing, and what could not be written, newest first: each is read in place of the disk.
  mutable std::mutex handOverMutex;
  std::condition_variable handedOverOrWritten;
  SavedFiles handedOver;
  SavedFiles beingWritten;
  SavedFiles unwrittenFiles;
  // Counts of what was handed over, and of that the writer has tried.
  std::uint64_t handOvers = 0;
  std::uint64_t handOversTried = 0;
  // Of that, all up to this one is on the disk.
  std::uint64_t handOversWritten = 0;
  bool isWriting = false;
  bool isRetryAsked = false;
  bool isClosing = false;
  // Only one at a time changes the disk: the writer, or a reader that moves damage aside.
  std::recursive_mutex diskMutex;

  // The writer's, once it runs, and whoever holds `diskMutex`.
  bool isJournalOnDisk = false;
  // Whether the journal on the disk holds exactly the unwritten files.
  bool isUnwrittenInJournal = false;
  // Why nothing may be written: a journal is there that could not be read, and may hold saves cut short.
  std::optional<std::string> unreadJournal;

  // Last, so that it starts once all else is there.
  std::thread writer;
};

}  // namespace rivetta
