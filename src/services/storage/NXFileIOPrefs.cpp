#include "services/storage/NXFileIOPrefs.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/FolderLock.h"
#include "engine/platform/Platform.h"
#include "engine/platform/TextEncoding.h"

namespace rivetta {
namespace {

Preferences& preferences() { return Platform::current().preferences(); }
DataFolder& folder() { return Platform::current().dataFolder(); }

DamagedFileError Oversized(const std::filesystem::path& copy) {
  return DamagedFileError(fmt::format("{} holds more than {} MiB, more than any file that the game saves",
                                      copy.string(), NXFileIO::largestFile >> 20));
}

// Whatever stands at a copy's place but a regular file is damage, which is neither followed nor opened.
void RefuseWhatIsNoFile(const std::optional<std::string>& what, const std::filesystem::path& copy) {
  if (what) throw DamagedFileError(fmt::format("{} is {}, not a file", copy.string(), *what));
}

// The text of a preference, which for bytes is their Base64.
std::string PreferenceValue(std::string_view path) {
  RefuseWhatIsNoFile(preferences().WhatElseIsAt(path), preferences().PathOf(path));
  std::optional<std::string> value = preferences().GetString(path, Base64Length(NXFileIO::largestFile));
  if (!value) throw Oversized(preferences().PathOf(path));
  return std::move(*value);
}

std::string FileContent(std::string_view path) {
  RefuseWhatIsNoFile(folder().WhatElseIsAt(path), folder().PathOf(path));
  std::optional<std::string> content = folder().ReadAtMost(path, NXFileIO::largestFile);
  if (!content) throw Oversized(folder().PathOf(path));
  return std::move(*content);
}

// The lock, the preferences' folder and the drafts are the engine's, and no file of the store.
bool IsTheEnginesOwn(std::string_view path) {
  return path == FolderLock::fileName || path == Platform::preferencesFolderName ||
         path == SaveJournal::fileName || path.ends_with(FileSystem::draftExtension);
}

template <class Files>
std::string NamesOf(const Files& files) {
  std::vector<std::string_view> names;
  for (const auto& file : files) {
    if constexpr (requires { file.first; }) {
      names.push_back(file.first);
    } else {
      names.push_back(file);
    }
  }
  return fmt::format("{}", fmt::join(names, ", "));
}

// A copy is replaced through a draft beside it, whose name is longer by its extension, so a longer name can
// never be written.
bool IsTooLongToHold(std::string_view path) {
  return path.size() + FileSystem::draftExtension.size() > NAME_MAX;
}

}  // namespace

NXFileIOPrefs::NXFileIOPrefs() : waitsForTheDisk(Platform::current().savesWaitForTheDisk()) {
  FinishJournal();
  writer = std::thread([this] { WriteBehind(); });
}

NXFileIOPrefs::~NXFileIOPrefs() {
  {
    const std::lock_guard lock(handOverMutex);
    // What could not be written is tried once more, and a journal left behind is removed.
    isRetryAsked = true;
  }
  handedOverOrWritten.notify_all();
  WaitForTheWriter(closingWait);
  std::unique_lock lock(handOverMutex);
  isClosing = true;
  handedOverOrWritten.notify_all();
  // It ends once it has finished what it is writing, and takes nothing more; what it finishes is not left.
  // A disk that does not answer at all would hold the game open for ever, so after a while the game ends as a
  // kill would end it, which leaves every exchange whole or not there at all.
  if (!handedOverOrWritten.wait_for(lock, stuckDiskWait, [this] { return !isWriting; })) {
    SavedFiles left = beingWritten;
    for (const SavedFiles* files : {&handedOver, &unwrittenFiles}) {
      for (const auto& [path, file] : *files) left.emplace(path, file);
    }
    log::Warning(
        "The disk has not answered for {} s, so the game ends without waiting for it: the saves of {} "
        "may be lost, each whole",
        std::chrono::duration_cast<std::chrono::seconds>(closingWait + stuckDiskWait).count(),
        log::Whole{NamesOf(left)});
    std::_Exit(EXIT_FAILURE);
  }
  lock.unlock();
  writer.join();
  SavedFiles left = handedOver;
  for (const auto& [path, file] : unwrittenFiles) left.emplace(path, file);
  if (left.empty()) return;
  log::Warning("The game closes with the saves of {} unwritten{}", log::Whole{NamesOf(left)},
               isUnwrittenInJournal && handedOver.empty() ? ", which its next start writes"
                                                          : ": what changed in them is lost");
}

SavedFiles NXFileIOPrefs::unwritten() const {
  const std::lock_guard lock(handOverMutex);
  return unwrittenFiles;
}

bool NXFileIOPrefs::isEverythingOnTheDisk() const {
  const std::lock_guard lock(handOverMutex);
  return handedOver.empty() && beingWritten.empty() && unwrittenFiles.empty() && !isWriting;
}

auto NXFileIOPrefs::lastHandOver() const -> HandOver {
  const std::lock_guard lock(handOverMutex);
  return handOvers;
}

bool NXFileIOPrefs::isOnTheDisk(HandOver handOver) const {
  const std::lock_guard lock(handOverMutex);
  return handOversWritten >= handOver;
}

bool NXFileIOPrefs::WaitForTheWriter(std::chrono::milliseconds limit) {
  std::unique_lock lock(handOverMutex);
  handedOverOrWritten.wait_for(lock, limit,
                               [this] { return handOversTried == handOvers && !isWriting && !isRetryAsked; });
  return handedOver.empty() && beingWritten.empty() && unwrittenFiles.empty() && !isWriting;
}

void NXFileIOPrefs::WriteText(std::string_view path, std::string_view text) {
  Save(path, {SavedFile::Kind::text, std::string(text)});
}

void NXFileIOPrefs::Write(std::string_view path, std::string_view bytes) {
  Save(path, {SavedFile::Kind::bytes, std::string(bytes)});
}

std::optional<std::string> NXFileIOPrefs::ReadText(std::string_view path) {
  RefuseTheEnginesOwn(path);
  FinishTheUnreadJournal(path, "read");
  if (!IsPreferenceTaken(path)) return FileText(path);
  try {
    return PreferenceText(path);
  } catch (const FileError& error) {
    return FallBackFrom(path, error);
  }
}

std::optional<std::string> NXFileIOPrefs::Read(std::string_view path) {
  RefuseTheEnginesOwn(path);
  FinishTheUnreadJournal(path, "read");
  if (!IsPreferenceTaken(path)) return FileText(path);
  try {
    return PreferenceCopy(path);
  } catch (const FileError& error) {
    return FallBackFrom(path, error);
  }
}

bool NXFileIOPrefs::FileExists(std::string_view path) {
  if (IsTheEnginesOwn(path)) return false;
  if (const std::optional<SavedFile> pending = Pending(path))
    return pending->kind != SavedFile::Kind::deleted;
  return preferences().IsTaken(path) || folder().IsTaken(path);
}

void NXFileIOPrefs::Delete(std::string_view path) { Save(path, {SavedFile::Kind::deleted, {}}); }

void NXFileIOPrefs::BeginTransaction() { scopes.emplace_back(); }

auto NXFileIOPrefs::EndTransaction(bool isAbandoned) -> FileNames {
  if (scopes.empty()) return {};
  Scope scope = std::move(scopes.back());
  scopes.pop_back();
  if (scopes.empty()) return EndOutermost(std::move(scope), isAbandoned);
  if (!isAbandoned) {
    // What the outer scope would undo is what was there before this one, and its refusals are the outer's.
    scopes.back().undo.merge(scope.undo);
    scopes.back().refused.merge(scope.refused);
    return {};
  }
  // A refusal belongs to the scope that it was made in, and goes with it.
  FileNames dropped = std::move(scope.refused);
  for (auto& [path, before] : scope.undo) {
    dropped.insert(path);
    if (before) {
      staged.insert_or_assign(path, std::move(*before));
    } else {
      staged.erase(path);
    }
  }
  return dropped;
}

auto NXFileIOPrefs::EndOutermost(Scope scope, bool isAbandoned) -> FileNames {
  SavedFiles changes = std::exchange(staged, {});
  FileNames dropped = std::move(scope.refused);
  const std::string refused = NamesOf(dropped);
  for (const auto& [path, file] : changes) dropped.insert(path);
  if (changes.empty()) return dropped;
  if (isAbandoned) {
    log::Warning("The saves of {} are dropped, since what changed them failed", log::Whole{NamesOf(changes)});
    return dropped;
  }
  if (!refused.empty()) {
    log::Warning("The saves of {} are dropped, since they belong with that of {}, which is not written over",
                 log::Whole{NamesOf(changes)}, log::Whole{refused});
    return dropped;
  }
  if (!Fit(changes)) {
    log::Warning("The saves of {} are dropped: together they would hold more than {} MiB",
                 log::Whole{NamesOf(changes)}, SaveJournal::largest >> 20);
    return dropped;
  }
  try {
    Commit(std::move(changes));
  } catch (const FileError&) {
    // They are kept and written again; the store has said why they are not written yet.
  }
  return {};
}

std::optional<std::string> NXFileIOPrefs::FallBackToFile(std::string_view path,
                                                         const std::exception& problem) {
  log::Info("PROBLEM WITH LOADING {} {}", path, problem.what());
  return FileCopy(path);
}

std::optional<std::string> NXFileIOPrefs::PreferenceCopy(std::string_view path) {
  RefuseTheEnginesOwn(path);
  FinishTheUnreadJournal(path, "read");
  if (const std::optional<SavedFile> pending = Pending(path);
      pending && pending->kind == SavedFile::Kind::bytes) {
    return pending->content;
  }
  if (!IsPreferenceTaken(path)) return std::nullopt;
  std::optional<std::string> bytes = FromBase64(PreferenceText(path));
  if (!bytes) throw DamagedFileError(fmt::format("{} is not Base64", preferences().PathOf(path).string()));
  // Text as long as that of the largest file may hold a byte more.
  if (bytes->size() > largestFile) throw Oversized(preferences().PathOf(path));
  return bytes;
}

std::optional<std::string> NXFileIOPrefs::FileCopy(std::string_view path) {
  RefuseTheEnginesOwn(path);
  FinishTheUnreadJournal(path, "read");
  if (const std::optional<SavedFile> pending = Pending(path)) {
    if (pending->kind == SavedFile::Kind::deleted) return std::nullopt;
    return pending->content;
  }
  if (!folder().IsTaken(path)) return std::nullopt;
  return FileContent(path);
}

void NXFileIOPrefs::Hold(std::string_view path, std::string_view reason) {
  if (!heldFiles.emplace(path).second) return;
  log::Warning("{} cannot be read ({}): the game goes on without it and writes nothing over it", path,
               reason);
}

void NXFileIOPrefs::Release(std::string_view path) {
  if (const auto held = heldFiles.find(path); held != heldFiles.end()) heldFiles.erase(held);
}

void NXFileIOPrefs::PutDamagedAside(std::string_view path, std::string_view problem) {
  // Kept aside or held, the owner goes on without what the file held.
  startedAfreshFiles.emplace_back(path);
  if (const std::optional<std::string> notKept = MoveDamageAside(path, problem)) {
    heldFiles.emplace(path);
    log::Warning("PROBLEM WITH LOADING {} {}: {}, so the game goes on without it and writes nothing over it",
                 path, log::Whole{problem}, log::Whole{*notKept});
  }
  // Those told of it may save, which the writer must be free for.
  onStartedAfresh.Emit(path);
}

// Says why, when it is not all kept aside; otherwise nothing is left there that a write could lose.
std::optional<std::string> NXFileIOPrefs::MoveDamageAside(std::string_view path, std::string_view problem) {
  const std::lock_guard disk(diskMutex);
  const std::string label = DataFolder::DamagedLabel();
  std::vector<std::string> kept;
  try {
    if (preferences().IsTaken(path)) kept.push_back(preferences().MoveAside(path, label).string());
    if (folder().IsTaken(path)) kept.push_back(folder().MoveAside(path, label).string());
  } catch (const FileError& error) {
    return kept.empty() ? fmt::format("its bytes cannot be kept aside ({})", error.what())
                        : fmt::format("one copy is kept in {}, but the other cannot be kept aside ({})",
                                      kept.front(), error.what());
  }
  Release(path);
  log::Warning("PROBLEM WITH LOADING {} {}: its bytes are kept in {}, and the game goes on without it", path,
               log::Whole{problem}, log::Whole{fmt::format("{}", fmt::join(kept, " and "))});
  return std::nullopt;
}

void NXFileIOPrefs::FoundMissing(std::string_view path) {
  if (std::ranges::find(missingFiles, path) == missingFiles.end()) missingFiles.emplace_back(path);
  onFoundMissing.Emit(path);
}

std::vector<std::string> NXFileIOPrefs::KeepAsideWhatIsNoFile(std::string_view path, bool isSaid) {
  const std::lock_guard disk(diskMutex);
  // Only when there is something to keep aside: the writer asks before every copy that it writes.
  std::optional<std::string> damagedLabel;
  const auto label = [&]() -> const std::string& {
    if (!damagedLabel) damagedLabel = DataFolder::DamagedLabel();
    return *damagedLabel;
  };
  std::vector<std::string> kept;
  const auto keepAside = [&](const std::optional<std::string>& what, const std::filesystem::path& copy,
                             const std::function<std::filesystem::path()>& move) {
    if (!what) return;
    try {
      kept.push_back(move().string());
      if (isSaid) {
        log::Warning("{} is {}, where a copy of {} belongs: it is kept in {}, and the file is written there",
                     copy.string(), *what, path, kept.back());
      }
    } catch (const FileError& error) {
      // The write that follows fails, and says so.
      log::Warning("{} is {}, where a copy of {} belongs, and cannot be kept aside: {}", copy.string(), *what,
                   path, error.what());
    }
  };
  keepAside(preferences().WhatElseIsAt(path), preferences().PathOf(path),
            [&] { return preferences().MoveAside(path, label()); });
  keepAside(folder().WhatElseIsAt(path), folder().PathOf(path),
            [&] { return folder().MoveAside(path, label()); });
  return kept;
}

void NXFileIOPrefs::RefuseTheEnginesOwn(std::string_view path) {
  if (IsTheEnginesOwn(path))
    throw FileError(fmt::format("{} is the game's own, and no file of its saves", path));
}

std::filesystem::path NXFileIOPrefs::FullPath(std::string_view filename) const {
  return folder().PathOf(filename);
}

const std::filesystem::path& NXFileIOPrefs::GetInternalPath() const { return folder().path(); }

void NXFileIOPrefs::Save(std::string_view path, SavedFile file) {
  RefuseTheEnginesOwn(path);
  onSave.Emit(path);
  // Which refuses a name that is no bare file name.
  const std::filesystem::path fileCopy = folder().PathOf(path);
  try {
    FinishTheUnreadJournal(path, "saved");
    if (IsTooLongToHold(path)) {
      throw FileError(fmt::format("{} is not saved: its name is longer than the disk holds", path));
    }
    if (heldFiles.contains(path)) {
      throw FileError(
          fmt::format("{} is not written, since what it holds could not be read", fileCopy.string()));
    }
  } catch (const FileError&) {
    // Whatever refuses it refuses the exchange that it belongs with.
    if (isInTransaction()) scopes.back().refused.emplace(path);
    throw;
  }
  if (isInTransaction()) return Stage(path, std::move(file));
  SavedFiles changes;
  changes.emplace(path, std::move(file));
  Commit(std::move(changes));
}

void NXFileIOPrefs::Stage(std::string_view path, SavedFile file) {
  const auto found = staged.find(path);
  if (!scopes.back().undo.contains(path)) {
    scopes.back().undo.emplace(path, found == staged.end() ? std::nullopt : std::optional(found->second));
  }
  if (found != staged.end()) {
    found->second = std::move(file);
  } else {
    staged.emplace(path, std::move(file));
  }
}

// The unwritten files come first, so that a later save of one replaces it. While a journal is on the disk,
// nothing is written but through a journal, which replaces it: so it is never finished over what was saved
// after it.
bool NXFileIOPrefs::Fit(const SavedFiles& changes) const {
  const std::lock_guard lock(handOverMutex);
  // What the writer takes with them.
  SavedFiles others = unwrittenFiles;
  for (const auto& [path, file] : handedOver) others.insert_or_assign(path, file);
  std::size_t size = SaveJournal::SizeOf(changes);
  for (const auto& [path, file] : others) {
    if (!changes.contains(path)) size += SaveJournal::SizeOf(path, file);
  }
  return size <= SaveJournal::largest;
}

void NXFileIOPrefs::Commit(SavedFiles changes) {
  if (!Fit(changes)) {
    // No later save could make them fit, so they are not kept; what was unwritten before stays so.
    log::Warning("The saves of {} are dropped: together they would hold more than {} MiB",
                 log::Whole{NamesOf(changes)}, SaveJournal::largest >> 20);
    throw FileError(fmt::format("The saves of {} are too large to be written together", NamesOf(changes)));
  }
  std::unique_lock lock(handOverMutex);
  const std::string names = NamesOf(changes);
  for (auto& [path, file] : changes) handedOver.insert_or_assign(path, std::move(file));
  const std::uint64_t number = ++handOvers;
  handedOverOrWritten.notify_all();
  if (!waitsForTheDisk) return;
  handedOverOrWritten.wait(lock, [&] { return handOversTried >= number; });
  if (!unwrittenFiles.empty()) throw FileError(fmt::format("The saves of {} are not written yet", names));
}

void NXFileIOPrefs::WriteBehind() {
  std::unique_lock lock(handOverMutex);
  while (true) {
    handedOverOrWritten.wait(lock, [this] { return !handedOver.empty() || isRetryAsked || isClosing; });
    if (isClosing) return;
    WriteTaken(lock);
  }
}

bool NXFileIOPrefs::WriteTaken(std::unique_lock<std::mutex>& lock) {
  const bool wasFailing = !unwrittenFiles.empty();
  const bool isRetryOnly = handedOver.empty();
  // Those not written before come first, so that a later save of one replaces it.
  SavedFiles files = std::exchange(unwrittenFiles, {});
  for (auto& [path, file] : handedOver) files.insert_or_assign(path, std::move(file));
  handedOver.clear();
  const std::uint64_t number = handOvers;
  isRetryAsked = false;
  isWriting = true;
  beingWritten = files;
  lock.unlock();
  bool isWritten = false;
  {
    const std::lock_guard disk(diskMutex);
    try {
      WriteAll(files, wasFailing, isRetryOnly);
      isWritten = true;
    } catch (const FileError&) {
      // Said where it failed.
    } catch (const std::exception& error) {
      log::Warning("The saves of {} are not written yet ({}): they are written again with the next save",
                   log::Whole{NamesOf(files)}, error.what());
    }
  }
  lock.lock();
  beingWritten.clear();
  // Whatever went wrong, none of them is lost.
  // A write that succeeds holds all that was handed over before it, and what had failed.
  if (isWritten) {
    handOversWritten = std::max(handOversWritten, number);
  } else {
    unwrittenFiles = std::move(files);
  }
  handOversTried = std::max(handOversTried, number);
  isWriting = false;
  handedOverOrWritten.notify_all();
  return isWritten;
}

void NXFileIOPrefs::WriteAll(const SavedFiles& files, bool wasFailing, bool isRetryOnly) {
  {
    if (files.size() == 1 && !isJournalOnDisk) {
      Apply(files.begin()->first, files.begin()->second);
    } else if (!files.empty()) {
      // A journal that holds just these already stays whole until they are written.
      if (!isRetryOnly || !isUnwrittenInJournal) WriteJournal(files);
      // One that cannot be written keeps none of the others from their places; the journal holds them all.
      std::optional<FileError> failure;
      for (const auto& [path, file] : files) {
        try {
          Apply(path, file);
        } catch (const FileError& error) {
          if (!failure) failure = error;
        }
      }
      if (failure) throw *failure;
    }
  }
  // Before the journal goes, what it finishes is on the disk.
  SyncFolders();
  isUnwrittenInJournal = false;
  if (isJournalOnDisk) RemoveJournal();
  if (wasFailing) log::Info("The saves of {} are written at last", log::Whole{NamesOf(files)});
}

void NXFileIOPrefs::SyncFolders() {
  TryCopy(folder().path(), [] { folder().Sync(); });
  TryCopy(preferences().PathOf(SaveJournal::fileName).parent_path(), [] { preferences().Sync(); });
}

void NXFileIOPrefs::WriteJournal(const SavedFiles& files) {
  const std::string journal = SaveJournal::Encode(files);
  isUnwrittenInJournal = false;
  // A journal that fails leaves the one before it, if any, as it was.
  if (!TryCopy(folder().PathOf(SaveJournal::fileName),
               [&] { folder().Replace(SaveJournal::fileName, journal); })) {
    throw FileError(fmt::format("The saves of {} are not written", NamesOf(files)));
  }
  // Before any file is replaced, the journal is on the disk.
  TryCopy(folder().path(), [] { folder().Sync(); });
  isJournalOnDisk = true;
  isUnwrittenInJournal = true;
}

// The files are written, so a journal that stays holds what they hold, and writing it again changes nothing.
void NXFileIOPrefs::RemoveJournal() {
  const std::filesystem::path journal = folder().PathOf(SaveJournal::fileName);
  try {
    folder().Remove(SaveJournal::fileName);
    isJournalOnDisk = false;
    failingCopies.erase(journal);
  } catch (const FileError& error) {
    if (failingCopies.insert(journal).second) log::Warning("{} stays: {}", journal.string(), error.what());
  }
}

void NXFileIOPrefs::FinishJournal() {
  const std::lock_guard disk(diskMutex);
  const bool wasUnread = unreadJournal.has_value();
  unreadJournal.reset();
  if (!folder().IsTaken(SaveJournal::fileName)) {
    // A draft becomes the journal only once it is whole, so one without it was cut short.
    const std::string draft = fmt::format("{}{}", SaveJournal::fileName, FileSystem::draftExtension);
    try {
      if (folder().IsTaken(draft)) folder().Remove(draft);
    } catch (const FileError& error) {
      log::Warning("A draft is left behind: {}", error.what());
    }
    return;
  }
  const std::filesystem::path path = folder().PathOf(SaveJournal::fileName);
  std::optional<SavedFiles> files;
  try {
    RefuseWhatIsNoFile(folder().WhatElseIsAt(SaveJournal::fileName), path);
    const std::optional<std::string> journal =
        folder().ReadAtMost(SaveJournal::fileName, SaveJournal::largest);
    if (!journal)
      return PutJournalAside(fmt::format("it holds more than {} MiB", SaveJournal::largest >> 20));
    files = SaveJournal::Decode(*journal);
    if (!files) return PutJournalAside("it is cut short or damaged");
    for (const auto& [name, file] : *files) {
      if (IsTheEnginesOwn(name))
        return PutJournalAside(fmt::format("it names {}, no file of the saves", name));
      // It could never be finished, and would stay to be written again with every save.
      if (IsTooLongToHold(name))
        return PutJournalAside("it names a file whose name is longer than the disk holds");
    }
  } catch (const DamagedFileError& error) {
    return PutJournalAside(error.what());
  } catch (const FileError& error) {
    // It may hold saves that were cut short, over which nothing may be written.
    unreadJournal = fmt::format("{} cannot be read ({})", path.string(), error.what());
    if (wasUnread) return;
    return log::Warning("The saves that {} may finish are not finished: {}, and nothing is saved until it is",
                        path.string(), error.what());
  }
  log::Info("The saves of {} were cut short, and are finished", log::Whole{NamesOf(*files)});
  if (wasUnread) {
    // The owners that found one of its files missing meanwhile went on without it, as the owners whose file
    // could not be read did, and write nothing over it.
    for (const auto& [name, file] : *files) {
      if (std::ranges::find(missingFiles, name) != missingFiles.end()) heldFiles.emplace(name);
    }
  }
  std::unique_lock lock(handOverMutex);
  for (auto& [name, file] : *files) unwrittenFiles.insert_or_assign(name, std::move(file));
  isJournalOnDisk = true;
  isUnwrittenInJournal = true;
  if (writer.joinable()) {
    // Read at last while the game is played: the writer finishes it as it writes a save that failed, and
    // every read sees its saves meanwhile. It is idle, since nothing was saved while the journal could not be
    // read.
    isRetryAsked = true;
    handedOverOrWritten.notify_all();
    return;
  }
  // As the store is made, at once, before anything is read.
  if (!WriteTaken(lock)) {
    log::Warning(
        "The saves of {} that were cut short cannot be finished yet; they are written with the next save",
        log::Whole{NamesOf(unwrittenFiles)});
  }
}

void NXFileIOPrefs::FinishTheUnreadJournal(std::string_view path, std::string_view refused) {
  if (!unreadJournal) return;
  FinishJournal();
  if (unreadJournal) {
    throw FileError(
        fmt::format("{} is not {}, since {}", folder().PathOf(path).string(), refused, *unreadJournal));
  }
  if (!waitsForTheDisk) return;
  std::unique_lock lock(handOverMutex);
  handedOverOrWritten.wait(lock, [this] { return !isRetryAsked && !isWriting; });
}

void NXFileIOPrefs::PutJournalAside(std::string_view problem) {
  const std::filesystem::path path = folder().PathOf(SaveJournal::fileName);
  try {
    const std::filesystem::path kept = folder().MoveAside(SaveJournal::fileName, DataFolder::DamagedLabel());
    log::Warning("{} is ignored, since {}: the saves stand as they were before it, and it is kept in {}",
                 path.string(), problem, kept.string());
  } catch (const FileError& error) {
    // No run takes it, and the next journal is written over it.
    log::Warning("{} is ignored, since {}: the saves stand as they were before it ({})", path.string(),
                 problem, error.what());
  }
}

void NXFileIOPrefs::Apply(std::string_view path, const SavedFile& file) {
  switch (file.kind) {
    case SavedFile::Kind::bytes: return WriteCopies(path, ToBase64(file.content), file.content);
    case SavedFile::Kind::text: return WriteCopies(path, file.content, file.content);
    case SavedFile::Kind::deleted: return DeleteCopies(path);
  }
}

void NXFileIOPrefs::DeleteCopies(std::string_view path) {
  if (preferences().IsTaken(path)) preferences().DeleteKey(path);
  if (folder().IsTaken(path)) folder().Remove(path);
}

std::optional<SavedFile> NXFileIOPrefs::Pending(std::string_view path) const {
  if (const auto found = staged.find(path); found != staged.end()) return found->second;
  const std::lock_guard lock(handOverMutex);
  for (const SavedFiles* files : {&handedOver, &beingWritten, &unwrittenFiles}) {
    if (const auto found = files->find(path); found != files->end()) return found->second;
  }
  return std::nullopt;
}

bool NXFileIOPrefs::IsPreferenceTaken(std::string_view path) const {
  if (const std::optional<SavedFile> pending = Pending(path))
    return pending->kind != SavedFile::Kind::deleted;
  return preferences().IsTaken(path);
}

std::string NXFileIOPrefs::PreferenceText(std::string_view path) const {
  if (const std::optional<SavedFile> pending = Pending(path)) {
    return pending->kind == SavedFile::Kind::bytes ? ToBase64(pending->content) : pending->content;
  }
  return PreferenceValue(path);
}

std::string NXFileIOPrefs::FileText(std::string_view path) const {
  if (const std::optional<SavedFile> pending = Pending(path)) {
    if (pending->kind == SavedFile::Kind::deleted) {
      throw FileError(fmt::format("cannot read {}: it is deleted", folder().PathOf(path).string()));
    }
    return pending->content;
  }
  return FileContent(path);
}

// A held file is written too: its saves are refused, so what is written here is what a journal holds of it.
void NXFileIOPrefs::WriteCopies(std::string_view path, std::string_view preference, std::string_view file) {
  const std::filesystem::path fileCopy = folder().PathOf(path);
  KeepAsideWhatIsNoFile(path);
  const bool isPreferenceWritten =
      TryCopy(preferences().PathOf(path), [&] { preferences().SetString(path, preference); });
  const bool isFileWritten = TryCopy(fileCopy, [&] { folder().Replace(path, file); });
  if (isPreferenceWritten) return;
  if (isFileWritten) {
    // A reader would take the old preference over the new file.
    try {
      if (preferences().HasKey(path)) preferences().DeleteKey(path);
      return;
    } catch (const FileError&) {
      // It was logged as a copy that could not be written.
    }
  }
  throw FileError(fmt::format("{} is not saved", fileCopy.string()));
}

bool NXFileIOPrefs::TryCopy(const std::filesystem::path& copy, const std::function<void()>& write) {
  try {
    write();
    failingCopies.erase(copy);
    return true;
  } catch (const FileError& error) {
    if (failingCopies.insert(copy).second) log::Warning("{} is not saved: {}", copy.string(), error.what());
    return false;
  }
}

// A preference that cannot be read may hold the only copy, so without a file that is no answer either.
std::optional<std::string> NXFileIOPrefs::FallBackFrom(std::string_view path, const FileError& problem) {
  std::optional<std::string> file = FallBackToFile(path, problem);
  if (!file && !dynamic_cast<const DamagedFileError*>(&problem)) throw FileError(problem.what());
  return file;
}

}  // namespace rivetta
