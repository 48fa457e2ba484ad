/*
 * Runs the engine's platform layer against the real operating system, with pipes, links, sockets,
 * resource limits and child processes standing for the ways that a disk or a desktop can fail.
 * File tests work in a TemporaryFolder, while those that go through Platform::current(), the
 * game's clock or the resources first build a HeadlessGame. Many tests walk a table whose rows
 * pair a way to spoil things with the words expected back. Calls that might hang on a pipe run on
 * another thread under a time limit. The file size limit, which holds for the whole process, is
 * put back before the next row.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <future>
#include <set>
#include <thread>

#include "engine/assets/Resources.h"
#include "engine/core/Random.h"
#include "engine/platform/Guid.h"
#include "engine/platform/TextEncoding.h"
#include "support/HeadlessGame.h"

namespace rivetta {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Optional;
using testing::StartsWith;
using testing::ThrowsMessage;

// About when this program started: its statics are made before `main`.
const auto loadedAt = std::chrono::steady_clock::now();

TEST(Base64, WritesAndReadsTheStandardForm) {
  // The s suffix builds the string from its length, so the leading zero byte counts. Of its four
  // bytes, 00 fb ff fill one group as APv/ and the lone fe becomes /g==.
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},        {"f", "Zg=="},          {"fo", "Zm8="},
      {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {"\0\xfb\xff\xfe"s, "APv//g=="}};
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(ToBase64(bytes), text);
    EXPECT_EQ(FromBase64(text), bytes);
    EXPECT_EQ(Base64DecodedLength(text), bytes.size());
  }
  // Line breaks may stand between groups and at the end.
  EXPECT_EQ(FromBase64("Zm9v\r\nYmFy\n"), "foobar");
  // Without the white space eight characters are left: two groups of three bytes, less one for the
  // padding, make 5. The length has to skip the same characters as the decoding.
  EXPECT_EQ(Base64DecodedLength(" Zm9v\r\nYm E=\t"), 5u);
  // Refused are groups cut short, missing or excess padding, data that goes on after the padding,
  // and characters outside the standard alphabet, among them the - and _ of the URL form.
  for (const char* bad : {"Z", "Zg", "Zg=", "Z===", "====", "Zg==Zg==", "Zm9*", "Zm-_"}) {
    EXPECT_EQ(FromBase64(bad), std::nullopt) << bad;
  }
}

TEST(Guid, IsWellFormedAndOwesNothingToTheGamesSeed) {
  random::Seed(1);
  const std::string first = NewGuid();
  // Seeding alike before both calls would give the same GUID twice if it were drawn from the
  // game's generator.
  random::Seed(1);
  EXPECT_NE(NewGuid(), first);
  // The fixed 4 is the version of a random GUID and [89ab] its variant. The remaining digits are
  // free, in lower case.
  EXPECT_THAT(first,
              testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
}

TEST(DateTime, CountsTicksFromYearOne) {
  HeadlessGame game;
  // The headless clock stands at one set moment, so exact values can be expected here and two
  // readings can be subtracted without any time passing between them.
  EXPECT_EQ(DateTime::UtcNow().ticks, 638'843'760'000'000'000);
  EXPECT_EQ(DateTime::Now() - DateTime::UtcNow(), std::chrono::hours{2});
  // A tick is 100 ns, so the value above is 63,884,376,000 seconds or 739,402.5 days. Divided by
  // 365.2425 days a year that makes about 2024.4 years since the default DateTime.
  EXPECT_NEAR(TotalSeconds(DateTime::UtcNow() - DateTime{}) / (365.2425 * 86400), 2024.4, 0.1);
}

TEST(WallClock, CountsFromTheStartOfTheProcess) {
  // A static is made a little after the process starts, so this is a lower bound of its age. It is
  // taken before the sleep, which adds at least 0.03 s to what the clock must show.
  const double ranBefore = std::chrono::duration<double>{std::chrono::steady_clock::now() - loadedAt}.count();
  std::this_thread::sleep_for(std::chrono::milliseconds{30});
  const double since = WallClock{}.secondsSinceStart();
  EXPECT_GE(since, ranBefore + 0.03);
  // The upper bound catches a clock that counts from something earlier, such as the start of the
  // machine.
  EXPECT_LT(since, 600) << "this process is not that old";
}

TEST(FileSystem, ReplacesAWholeFileAndLeavesNothingBehind) {
  const TemporaryFolder folder;
  const auto path = folder.path / "file";
  FileSystem disk;
  // The contents get shorter, down to none, so a tail left over from the previous one would show.
  // The first is made of zero bytes, which must not end the text early.
  for (const std::string& content : {std::string(40'000, '\0'), "short"s, ""s}) {
    disk.Replace(path, content);
    EXPECT_EQ(disk.Read(path), content);
  }
  // Only the file itself is listed, so no draft outlives a Replace that worked.
  EXPECT_THAT(disk.List(folder.path), ElementsAre(path));
  EXPECT_THROW(disk.Read(folder.path), FileError);
  // Linux lets /dev/full be opened but fails each write to it as if the disk were full. The error
  // has to name the path.
  EXPECT_THAT([&] { disk.Write("/dev/full", "x"); }, ThrowsMessage<FileError>(HasSubstr("/dev/full")));
}

// A pipe or a device has no end to stop at, so what a bounded read takes from one is all that it reads.
TEST(FileSystem, ABoundedReadTakesOneBytePastTheMostAndNoMore) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  ASSERT_EQ(write(ends[1], "0123456789", 10), 10);
  // With the writing end closed, a reader that asks for more than the ten bytes meets the end of
  // the data instead of waiting.
  close(ends[1]);
  // With 4 as the most, the read takes 5 bytes, enough to know that there is too much, and answers
  // nullopt instead of the first 4.
  EXPECT_EQ(FileSystem{}.ReadAtMost(fmt::format("/dev/fd/{}", ends[0]), 4), std::nullopt);
  int left = 0;
  EXPECT_EQ(ioctl(ends[0], FIONREAD, &left), 0);
  // Of the 10 bytes written, 5 are still waiting in the pipe.
  EXPECT_EQ(left, 5);
  close(ends[0]);

  // Its size says that it is empty, as of a file that grows after its size was asked.
  EXPECT_EQ(FileSystem{}.ReadAtMost("/proc/self/status", 4), std::nullopt);
  // With room for the whole text the same file is read to its real end, whatever size it reports.
  EXPECT_THAT(FileSystem{}.ReadAtMost("/proc/self/status", 1 << 20), Optional(StartsWith("Name:")));
}

// What is opened is what is checked and read: nothing through a link, no pipe waited for, and a folder's link
// only when it is to be followed. Writes take no link or pipe either.
TEST(FileSystem, OpensOnlyTheRegularFileThatItNames) {
  const TemporaryFolder folder;
  FileSystem disk;
  const auto file = folder.path / "file";
  disk.Write(file, "mine");
  const auto elsewhere = folder.path / "elsewhere";
  std::filesystem::create_directory(elsewhere);
  disk.Write(elsewhere / "far", "someone else's");
  std::filesystem::create_symlink(elsewhere / "far", folder.path / "link");
  std::filesystem::create_symlink(elsewhere, folder.path / "linked");
  // The pipe has no writer, so a plain blocking open for reading would hang the test here.
  ASSERT_EQ(mkfifo((folder.path / "pipe").c_str(), 0600), 0);
  using enum FileSystem::FolderLink;
  struct Case {
    std::filesystem::path path;
    FileSystem::FolderLink folderLink;
    // What is read, or the start of what stands there instead.
    std::string read;
    bool isFile = true;
  };
  // The last two rows name the same file through a linked folder, and only the FolderLink decides
  // between reading it and naming the link. A link as the last part of the path is refused even
  // when folder links are followed.
  const Case cases[] = {
      {file, refused, "mine"},
      {folder.path / "link", followed, "a link to", false},
      {folder.path / "pipe", followed, "a named pipe", false},
      {elsewhere, followed, "a folder", false},
      {folder.path / "linked" / "far", followed, "someone else's"},
      {folder.path / "linked" / "far", refused, "a link to", false},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.path.string());
    try {
      std::optional<OpenedFile> opened = disk.OpenToRead(row.path, row.folderLink);
      ASSERT_TRUE(opened);
      // A row that should be refused but opens fails here, as one that should open but throws
      // fails in the handler.
      EXPECT_TRUE(row.isFile);
      EXPECT_EQ(opened->ReadAtMost(100), row.read);
    } catch (const NoFileError& error) {
      EXPECT_FALSE(row.isFile) << error.what();
      EXPECT_THAT(error.whatIsThere, StartsWith(row.read));
    }
  }
  // Nothing at the path is no error but an empty optional, also when the folder above it is
  // missing. NoFileError is kept for something that is there and is not a regular file.
  EXPECT_EQ(disk.OpenToRead(folder.path / "none"), std::nullopt);
  EXPECT_EQ(disk.OpenToRead(folder.path / "none" / "file"), std::nullopt);

  for (const char* name : {"link", "pipe"}) {
    EXPECT_THROW(disk.Write(folder.path / name, "written"), FileError) << name;
  }
  // The refused write through the link must not have emptied or changed the file at its far end.
  EXPECT_EQ(disk.Read(elsewhere / "far"), "someone else's");
}

TEST(FileSystem, AReplaceThatFailsLeavesTheOldFileAndNoDraft) {
  const TemporaryFolder folder;
  const auto path = folder.path / "file";
  const auto draft = folder.path / "file.tmp";
  FileSystem disk;
  // The disk is full for a process whose files may not grow past a byte.
  rlimit fileSize{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &fileSize), 0);
  // Only the soft limit moves. The hard limit stays as it was, since an unprivileged process could
  // not raise it again to restore the old value.
  const auto limitFiles = [&](rlim_t most) {
    const rlimit limit{most, fileSize.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  };
  // Growing a file past the limit also sends SIGXFSZ, which ends the process by default. When it
  // is ignored, the write fails with "File too large" instead.
  std::signal(SIGXFSZ, SIG_IGN);
  struct Case {
    std::function<void()> spoil;
    std::string reason;
    bool hasOldFile = true;
  };
  // The rows fail at different steps. With a limit of 1, the three bytes of "new" do not fit into
  // the draft; a folder at the path stops the draft from taking its place; a folder at the draft's
  // name stops the draft from being written.
  const Case cases[] = {
      {[&] { limitFiles(1); }, "File too large"},
      {[&] { std::filesystem::create_directory(path); }, "Is a directory", false},
      // What a folder holds may be the player's, so it stays where it is.
      {[&] {
         std::filesystem::create_directory(draft);
         disk.Write(draft / "kept", "x");
       },
       "Is a directory"},
  };
  for (const auto& [spoil, reason, hasOldFile] : cases) {
    // A row may leave a folder behind at either name, so both are cleared before the next one is
    // set up.
    std::filesystem::remove_all(path);
    std::filesystem::remove_all(draft);
    // The row that puts a folder at the path needs the name free, hence no old file there.
    if (hasOldFile) disk.Replace(path, "old");
    spoil();
    // Both types are noted after the spoiling, so the checks below compare with what Replace found
    // and not with an empty folder.
    const auto before = std::filesystem::status(path).type();
    const auto draftBefore = std::filesystem::symlink_status(draft).type();
    EXPECT_THAT([&] { disk.Replace(path, "new"); }, ThrowsMessage<FileError>(HasSubstr(reason)));
    // The limit has to be lifted before anything else writes a file, such as the next row's old
    // content.
    limitFiles(fileSize.rlim_cur);
    EXPECT_EQ(std::filesystem::status(path).type(), before) << reason;
    if (before == std::filesystem::file_type::regular) {
      EXPECT_EQ(disk.Read(path), "old");
    }
    // In the first two rows nothing stood at the draft's name, so a draft left half written would
    // show as a regular file. In the third the folder must still be there.
    EXPECT_EQ(std::filesystem::symlink_status(draft).type(), draftBefore) << reason;
  }
}

// Whatever stands at the draft's name is no draft: a link is not written through, and a pipe does not hold
// the write up until something reads it.
TEST(FileSystem, AReplaceTakesNoLinkOrPipeForItsDraft) {
  const TemporaryFolder folder;
  const auto path = folder.path / "file";
  const auto draft = folder.path / "file.tmp";
  const auto elsewhere = folder.path / "elsewhere";
  FileSystem disk;
  // The second link has no target: opening it to create a file would make one at the far end,
  // where the first would overwrite a file that exists.
  const std::pair<std::function<void()>, std::string> spoils[] = {
      {[&] { std::filesystem::create_symlink(elsewhere, draft); }, "a link"},
      {[&] { std::filesystem::create_symlink(folder.path / "nowhere", draft); }, "a link to nowhere"},
      {[&] { ASSERT_EQ(mkfifo(draft.c_str(), 0600), 0); }, "a named pipe"},
  };
  for (const auto& [spoil, what] : spoils) {
    // Both files are written anew for each row, so a change made by one cannot hide in the next.
    // The rows also rely on the draft's name being free again, as the last check of the loop
    // requires.
    disk.Replace(elsewhere, "someone else's");
    disk.Replace(path, "old");
    spoil();
    // On a thread of its own, a write that is held up can be noticed and let go.
    auto replacing = std::async(std::launch::async, [&] { disk.Replace(path, "new"); });
    if (replacing.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
      // A pipe opened to be written waits for a reader: this one lets it go on.
      const int reader = open(draft.c_str(), O_RDONLY | O_NONBLOCK);
      // The task uses this test's locals and a future from std::async waits when destroyed, so the
      // write must end before FAIL leaves the test.
      replacing.wait();
      close(reader);
      FAIL() << what << " held the write up";
    }
    // Rethrows what Replace threw, if it did: here the write has to succeed despite what stood at
    // the draft's name.
    replacing.get();
    // symlink_status does not follow links, so a link moved into the file's place would be caught
    // here.
    ASSERT_EQ(std::filesystem::symlink_status(path).type(), std::filesystem::file_type::regular) << what;
    EXPECT_EQ(disk.Read(path), "new") << what;
    EXPECT_EQ(disk.Read(elsewhere), "someone else's") << what;
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(draft))) << what;
  }
}

TEST(DataFolder, RemovesTheDraftsThatADyingProgramLeftBesideItsFiles) {
  const TemporaryFolder folder;
  FileSystem disk;
  for (const char* name : {"kept.bytes", "kept.bytes.tmp", "alone.bytes.tmp", "notes.txt"}) {
    disk.Write(folder.path / name, "x");
  }
  const DataFolder data{disk, folder.path};
  // Only kept.bytes.tmp goes, as its file stands beside it. alone.bytes.tmp has no such file and
  // stays. No lock file appears in the list either: without Use::exclusive none is made.
  EXPECT_THAT(disk.List(folder.path), ElementsAre(folder.path / "alone.bytes.tmp", folder.path / "kept.bytes",
                                                  folder.path / "notes.txt"));
}

TEST(DataFolder, IsHeldByOneRunAtATimeUntilItEnds) {
  HeadlessGame game;
  const auto draft = game.dataFolder / "notes.txt.tmp";
  game.disk->Write(game.dataFolder / "notes.txt", "kept");
  // Written while the game holds the folder. The second run must be refused before it tidies up
  // drafts, or it would delete a write that the first is still making.
  game.disk->Write(draft, "a write in progress");
  FileSystem disk;
  // The DataFolder is a temporary, so a hold that succeeds ends with the statement. Both holders
  // live in one process, where a lock owned by the process as a whole, as those of fcntl are,
  // would not refuse the second.
  const auto holdAgain = [&] { DataFolder{disk, game.dataFolder, DataFolder::Use::exclusive}; };
  EXPECT_THAT(holdAgain, ThrowsMessage<FolderInUseError>("the game is already running with the data folder " +
                                                         game.dataFolder.string()));
  EXPECT_EQ(ContentsOf(draft), "a write in progress");

  // The new run has to take the hold again after the old one has let it go.
  game.Restart();
  EXPECT_THROW(holdAgain(), FolderInUseError);
  game.Stop();
  EXPECT_NO_THROW(holdAgain());

  // With a folder at the lock file's name, the message must tell that apart from a game that is
  // running.
  std::filesystem::remove(game.dataFolder / FolderLock::fileName);
  std::filesystem::create_directory(game.dataFolder / FolderLock::fileName);
  EXPECT_THAT(holdAgain, ThrowsMessage<FileError>("cannot lock the data folder: " +
                                                  (game.dataFolder / FolderLock::fileName).string() +
                                                  " is a folder, not a file"));
}

// Whatever else has the lock file's name is neither waited on nor followed, and nothing is made or changed.
TEST(DataFolder, IsLockedOnlyThroughARegularFileOfItsOwn) {
  const TemporaryFolder elsewhere;
  const auto nowhere = elsewhere.path / "made-by-the-lock";
  const auto shared = elsewhere.path / "shared-lock";
  FileSystem disk;
  disk.Write(shared, "");
  // Puts something at the path of the lock file, and the words by which the refusal names it.
  struct Case {
    std::function<void(const std::filesystem::path&)> put;
    std::string what;
  };
  const Case cases[] = {
      {[](const auto& lock) { ASSERT_EQ(mkfifo(lock.c_str(), 0644), 0); }, "a named pipe"},
      {[&](const auto& lock) { std::filesystem::create_symlink(nowhere, lock); },
       "a link to " + nowhere.string()},
      {[&](const auto& lock) { std::filesystem::create_symlink(shared, lock); },
       "a link to " + shared.string()},
      {[](const auto& lock) {
         const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
         sockaddr_un address{.sun_family = AF_UNIX};
         // One byte less than the array is copied at most, so the zero that the initialisation put
         // at the end still closes the path.
         lock.string().copy(address.sun_path, sizeof address.sun_path - 1);
         ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
         // Closing the listener does not remove the socket's name from the folder, so it is still
         // there for the lock to find.
         close(listener);
       },
       "a socket"},
  };
  for (const auto& [put, what] : cases) {
    const TemporaryFolder folder;
    const auto lock = folder.path / FolderLock::fileName;
    put(lock);
    const auto before = std::filesystem::symlink_status(lock).type();
    // Shared, so that a failing check can take the outcome again to show it.
    const auto attempt = std::async(std::launch::async, [&] {
                           DataFolder{disk, folder.path, DataFolder::Use::exclusive};
                         }).share();
    if (attempt.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
      ADD_FAILURE() << "the lock waits on " << what;
      // A writer lets the waiting open through.
      close(open(lock.c_str(), O_WRONLY | O_NONBLOCK));
    }
    EXPECT_THAT([&] { attempt.get(); },
                ThrowsMessage<FileError>("cannot lock the data folder: " + lock.string() + " is " + what +
                                         ", not a file"));
    EXPECT_EQ(std::filesystem::symlink_status(lock).type(), before) << what;
    // One entry means that the lock added no file of its own beside the thing in its way.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path), {}), 1) << what;
    EXPECT_FALSE(std::filesystem::exists(nowhere)) << what;
    EXPECT_EQ(ContentsOf(shared), "") << what;
  }
}

// Something else may take the lock file's place between the look at it and the open. Whenever the one finds
// nothing there and the other something else, the line names what was opened, however soon it goes again.
TEST(DataFolder, NamesWhatTookTheLockFilesPlaceMeanwhile) {
  const TemporaryFolder folder;
  const auto lock = folder.path / FolderLock::fileName;
  const auto next = folder.path / "next";
  const auto said = [&](const std::string& what) {
    return "cannot lock the data folder: " + lock.string() + " is " + what + ", not a file";
  };
  struct Case {
    std::function<void()> put;
    // The lines that may be heard. A link can be gone again before its target is read, and then
    // the line says just "a link".
    std::set<std::string> lines;
  };
  const Case cases[] = {
      {[&] { mkfifo(next.c_str(), 0644); }, {said("a named pipe")}},
      {[&] { std::filesystem::create_symlink("elsewhere", next); },
       {said("a link to elsewhere"), said("a link")}},
  };
  for (const auto& [put, lines] : cases) {
    // Each round the name holds that, then nothing, for the lock to make its own file in.
    std::jthread swapper([&](std::stop_token stop) {
      // The stop is looked at only between rounds, so a round ends with both names free. If `next`
      // were left over, the next case could not create its link there.
      while (!stop.stop_requested()) {
        put();
        // A rename puts the thing in place in one step, even over a lock file that FolderLock has
        // just made.
        std::filesystem::rename(next, lock);
        std::filesystem::remove(lock);
      }
    });
    // A set, because the same line may come up in many of the 5000 rounds.
    std::set<std::string> refusals;
    for (int round = 0; round < 5000; ++round) {
      try {
        const FolderLock held{folder.path};
      } catch (const FileError& refused) {
        refusals.insert(refused.what());
      }
    }
    swapper.request_stop();
    // The swapper uses this row's `put`, so it has to be done before the loop moves on.
    swapper.join();
    // Which clashes happen is a matter of timing, so not every line has to turn up, but no other
    // may.
    EXPECT_THAT(refusals, testing::IsSubsetOf(lines));
    // The link's target is relative and would lie beside it. A lock file created through the link
    // would have appeared there.
    EXPECT_FALSE(std::filesystem::exists(folder.path / "elsewhere"));
  }
}

// Root may write to any file, so there the check runs in a child as the unprivileged user. Answers whether
// `check` held, as its exit status says.
bool HoldsWithoutPrivileges(const std::function<bool()>& check) {
  if (geteuid() != 0) return check();
  const pid_t child = fork();
  if (child == 0) {
    constexpr uid_t nobody = 65534;
    // The group goes first: once the user is given up, the process may no longer change its group.
    const bool dropped = setgid(nobody) == 0 && setuid(nobody) == 0;
    // _exit skips the exit handlers and the flushing of buffered output, both of which the child
    // has copied from the parent.
    _exit(dropped && check() ? 0 : 1);
  }
  int status = 0;
  // A fork that failed, or a child that a signal ended, counts as not held.
  return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(DataFolder, IsHeldThroughALockFileLeftReadOnly) {
  const TemporaryFolder folder;
  FileSystem disk;
  disk.Write(folder.path / FolderLock::fileName, "");
  // The unprivileged user has to be able to enter the folder, so what is tested is the read-only
  // lock file alone.
  std::filesystem::permissions(folder.path, std::filesystem::perms::all);
  std::filesystem::permissions(folder.path / FolderLock::fileName, std::filesystem::perms::owner_read |
                                                                       std::filesystem::perms::group_read |
                                                                       std::filesystem::perms::others_read);
  EXPECT_TRUE(HoldsWithoutPrivileges([&] {
    try {
      const DataFolder held{disk, folder.path, DataFolder::Use::exclusive};
      try {
        // That the first hold succeeds is not enough: the second must be refused as in use, which
        // shows that a lock was really taken. Every other outcome gives false.
        const DataFolder second{disk, folder.path, DataFolder::Use::exclusive};
      } catch (const FolderInUseError&) {
        return true;
      }
    } catch (const std::exception&) {
    }
    return false;
  }));
}

TEST(Preferences, NeverTakeADamagedValueForAnother) {
  HeadlessGame game;
  Preferences& preferences = Platform::current().preferences();
  preferences.SetString("key", "some value");
  const std::string stored = game.disk->Read(preferences.PathOf("key"));
  EXPECT_EQ(preferences.GetString("key", 10), "some value");
  // "some value" has 10 characters, so it just fits a limit of 10. With 9 the answer is nullopt,
  // not a shortened text and not an error.
  EXPECT_EQ(preferences.GetString("key", 9), std::nullopt);

  // For each position the file is tried cut off there, from empty up to one byte short, and whole
  // with the lowest bit of that byte flipped. Each must throw, as a plausible but wrong value
  // would go unnoticed.
  for (size_t i = 0; i < stored.size(); ++i) {
    std::string garbled = stored;
    garbled[i] ^= 1;
    for (const std::string& damaged : {stored.substr(0, i), garbled}) {
      game.disk->Write(preferences.PathOf("key"), damaged);
      EXPECT_THROW(preferences.GetString("key", 10), FileError) << damaged;
    }
  }
}

TEST(Desktop, OpensNeitherNothingNorAnOption) {
  HeadlessGame game;
  RecordingDesktop desktop;
  std::vector<std::string> failed;
  for (const char* address : {"", "--manual", "https://example.com/a b;c"}) {
    // The address is captured by value, so that the callback still has the right one whenever it
    // is called.
    desktop.OpenAddress(address, [&failed, address] { failed.emplace_back(address); });
  }
  EXPECT_THAT(desktop.openedAddresses, ElementsAre("https://example.com/a b;c"));
  // The empty address neither opens, fails nor logs. The one with a hyphen, which a program could
  // take for an option, does the last two. The space and the semicolon pass through whole, as no
  // shell splits them.
  EXPECT_THAT(failed, ElementsAre("--manual"));
  EXPECT_EQ(game.log.Count("Nothing"), 1);
  EXPECT_EQ(game.log.Count("Nothing can open --manual: it begins with a hyphen"), 1);
}

TEST(Desktop, SaysWhenNothingCanOpenAnAddress) {
  const struct {
    const char* opener;
    // The line expected in the log, or null when the opener succeeds and nothing is to be said.
    const char* line;
  } cases[] = {
      {"true", nullptr},
      {"false", "Nothing could open https://example.com/: false gave up with status 1"},
      {"no-such-opener", "Nothing can open https://example.com/: no-such-opener cannot be started"},
  };
  for (const auto& [opener, line] : cases) {
    SCOPED_TRACE(opener);
    HeadlessGame game;
    Desktop desktop;
    desktop.opener = opener;
    int failures = 0;
    desktop.OpenAddress("https://example.com/", [&failures] { ++failures; });
    // The opener runs as a process of its own, so its end is asked for every 10 ms, for about 5 s
    // at most, until none is left to hear from.
    for (int tries = 0; desktop.HearFromOpeners() && tries < 500; ++tries) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(desktop.HearFromOpeners());
    EXPECT_EQ(game.log.Count("Nothing"), line ? 1 : 0);
    EXPECT_EQ(failures, line ? 1 : 0);
    if (line) {
      EXPECT_EQ(game.log.Count(line), 1);
    }
  }
}

TEST(Desktop, GivesAFileAnAddressThatTheOpenerCannotMistake) {
  EXPECT_EQ(Desktop::FileAddress("/games/my rivetta/legal/terms.html"),
            "file:///games/my%20rivetta/legal/terms.html");
  EXPECT_EQ(Desktop::FileAddress("/tmp/100%;-x"), "file:///tmp/100%25%3B-x");
}

// The defaults are neither zero nor empty, so falling back to them can be told from a record that
// was not filled in.
struct Tuning {
  int lives = 5;
  std::string title = "plain";
  std::map<std::string, int> odds;
  RIVETTA_FIELDS(lives, title, odds)
  bool operator==(const Tuning&) const = default;
};

// The lines that a settings file gives, each without the folder that it is in.
std::vector<std::string> LinesAbout(const std::filesystem::path& file, const LogWatch& log) {
  std::vector<std::string> lines;
  for (const std::string& line : log.lines) {
    // The size of the folder's path plus 1 also drops the slash, so a line starts at
    // settings.json.
    if (line.starts_with(file.string())) lines.push_back(line.substr(file.parent_path().string().size() + 1));
  }
  return lines;
}

TEST(SettingsFile, ReadsEverySectionAtStartAndTellsEachMistakeOnce) {
  const TemporaryFolder folder;
  const std::filesystem::path file = folder.path / "settings.json";
  FileSystem{}.Write(file, R"({"good": {"lives": 7, "odds": {"win": 3}},
                               "bad": {"title": "half", "lives": "many", "colour": 1,
                                       "odds": {"win": 1, "draw": "two", "loss": [3]}},
                               "goood": {}, "list": [], "odd": {"lives": 2.5},
                               "worse": {"title": {"text": "x"}, "odds": []}})");
  // The file's goood and odd are not named here and are reported as unknown. A named section that
  // is missing from the file, such as absent, is no mistake.
  const SettingsFile::Reader readers[] = {
      SettingsFile::Reader::Of<Tuning>("good"), SettingsFile::Reader::Of<Tuning>("bad"),
      SettingsFile::Reader::Of<Tuning>("list"), SettingsFile::Reader::Of<Tuning>("absent"),
      SettingsFile::Reader::Of<Tuning>("worse")};
  LogWatch log;
  log.ExpectError("settings.json: ");
  const SettingsFile settings(file, readers);
  // The lines follow the order of the file, not that of the readers, and one section can give
  // several: bad alone gives four of the nine.
  EXPECT_THAT(
      LinesAbout(file, log),
      ElementsAre(
          "settings.json: bad: lives: expected a whole number", "settings.json: bad: colour: no such field",
          "settings.json: bad: odds.draw: expected a whole number",
          "settings.json: bad: odds.loss: expected a whole number", "settings.json: goood: no such section",
          "settings.json: list: expected an object", "settings.json: odd: no such section",
          "settings.json: worse: title: expected a text", "settings.json: worse: odds: expected an object"));

  EXPECT_EQ(settings.Section<Tuning>("good").lives, 7);
  EXPECT_EQ(settings.Section<Tuning>("good").odds.at("win"), 3);
  EXPECT_EQ(settings.Section<Tuning>("absent").lives, 5);
  // One mistake costs a section all its values: the valid title "half" of bad is not kept. Asking
  // for bad twice must not log anything again.
  for (const char* section : {"bad", "bad", "list", "worse"})
    EXPECT_EQ(settings.Section<Tuning>(section), Tuning{});
  EXPECT_EQ(LinesAbout(file, log).size(), 9) << "told again when used";

  // A section that the program did not name at start is read when it is asked for.
  EXPECT_EQ(settings.Section<Tuning>("odd").lives, 5);
  EXPECT_EQ(log.Count("settings.json: odd: lives: expected a whole number"), 1);
}

// Each look for a problem costs a throw, so the looks must not grow with the number of mistakes.
int overlaysTried = 0;

// A file of thousands of mistakes tells the first twenty and counts the rest.
TEST(SettingsFile, AFileOfThousandsOfMistakesIsToldInAFewLines) {
  const auto membersOf = [](int count, std::string_view name, std::string_view value) {
    // A count of 2 with the name field and the value 1 gives "field0": 1, "field1": 1.
    std::string members;
    for (int i = 0; i < count; ++i) members += fmt::format(R"({}"{}{}": {})", i ? ", " : "", name, i, value);
    return members;
  };
  // In the formats a doubled brace stands for one literal brace. With 5000 mistakes, 20 are told
  // and 4980 counted; the last row has 21, so that the count is 1 and the word singular.
  const struct {
    std::string text;
    const char* first;
    const char* last;
  } cases[] = {
      {fmt::format("{{{}}}", membersOf(5000, "section", "{}")), "settings.json: section0: no such section",
       "settings.json: 4980 more problems"},
      {fmt::format(R"({{"tuning": {{{}}}}})", membersOf(100'000, "field", "1")),
       "settings.json: tuning: field0: no such field", "settings.json: 99980 more problems"},
      // Past the twentieth, the rest of the entries of one field are one problem.
      {fmt::format(R"({{"tuning": {{"odds": {{{}}}, "lives": "x"}}}})", membersOf(100'000, "entry", "[]")),
       "settings.json: tuning: odds.entry0: expected a whole number", "settings.json: 3 more problems"},
      {fmt::format(R"({{"tuning": {{"odds": {{{}, "last": "x"}}}}}})", membersOf(20, "entry", "{}")),
       "settings.json: tuning: odds.entry0: expected a whole number", "settings.json: 1 more problem"},
  };
  SettingsFile::Reader reader = SettingsFile::Reader::Of<Tuning>("tuning");
  // Does the reading itself with ReadRecord, so that each attempt at the section can be counted.
  reader.overlay = [](const Json& json, std::any& record, std::string_view where) {
    ++overlaysTried;
    ReadRecord(json, std::any_cast<Tuning&>(record), where);
  };
  for (const auto& [text, first, last] : cases) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.path / "settings.json";
    FileSystem{}.Write(file, text);
    LogWatch log;
    log.ExpectError("settings.json: ");
    overlaysTried = 0;
    const SettingsFile settings(file, std::span(&reader, 1));
    // A bound that does not depend on the file: 100,000 mistakes must be found in fewer than 50
    // attempts.
    EXPECT_LT(overlaysTried, 50) << first;
    const std::vector<std::string> lines = LinesAbout(file, log);
    // Twenty mistakes and the line that counts the others.
    ASSERT_EQ(lines.size(), 21) << first;
    EXPECT_EQ(lines.front(), first);
    EXPECT_EQ(lines.back(), last);
    EXPECT_EQ(settings.Section<Tuning>("tuning"), Tuning{});
  }
}

// A file past the cap is refused after reading one byte more than the cap, so one without end is refused at
// once.
TEST(SettingsFile, AFileLargerThanTheCapIsRefusedWithoutReadingOn) {
  const TemporaryFolder folder;
  const std::string object = R"({"tuning": {"lives": 7}})";
  // JSON allows white space after the object, so both padded files are valid and differ only in
  // size. `size` must not be less than the object's, or the subtraction would wrap around.
  const auto padded = [&](std::size_t size) { return object + std::string(size - object.size(), ' '); };
  // The endless device comes last, so that a failure with the ordinary files ends the loop before
  // it is read.
  const struct {
    std::filesystem::path file;
    std::string content;  // none to write
    bool isRead;
  } cases[] = {
      {folder.path / "full.json", padded(SettingsFile::largestFile), true},
      {folder.path / "over.json", padded(SettingsFile::largestFile + 1), false},
      {"/dev/zero", "", false},
  };
  const SettingsFile::Reader reader = SettingsFile::Reader::Of<Tuning>("tuning");
  for (const auto& [file, content, isRead] : cases) {
    if (!content.empty()) FileSystem{}.Write(file, content);
    if (isRead) {
      EXPECT_EQ(SettingsFile(file, std::span(&reader, 1)).Section<Tuning>("tuning").lives, 7) << file;
    } else {
      EXPECT_THAT([&] { SettingsFile(file, std::span(&reader, 1)); },
                  ThrowsMessage<FileError>(file.string() +
                                           ": larger than 16 MiB, the most that a settings file may hold"));
    }
    if (HasFailure()) break;  // a read that goes on past the cap would fill the memory on /dev/zero
  }
}

TEST(Resources, AreReadOnceOverTheDefaults) {
  HeadlessGame game{{.overlays = {{"Tuning", R"({"lives": 2})"}},
                     .replacements = {{"Tuning", R"({"lives": 9, "title": "kept"})"}}}};
  const Tuning* tuning = resources::Load<Tuning>("Tuning");
  ASSERT_TRUE(tuning);
  // The overlay is laid over the replacement: its lives, 2, wins over 9, while the title that it
  // does not mention stays.
  EXPECT_EQ(tuning->lives, 2);
  EXPECT_EQ(tuning->title, "kept");
  // The same pointer means that the second Load gave the record already read.
  EXPECT_EQ(resources::Load<Tuning>("Tuning"), tuning);
}

TEST(Resources, AMissingOneIsNullAndABadOneIsAlsoLogged) {
  HeadlessGame game{{.replacements = {{"Typo", R"({"lifes": 2})"}}}};
  // A missing resource is an ordinary answer for Load and is not logged, but Require throws for
  // it.
  EXPECT_FALSE(resources::Load<Tuning>("Nowhere"));
  EXPECT_THAT([] { resources::Require<Tuning>("Nowhere"); },
              ThrowsMessage<DataError>(HasSubstr("Nowhere.json")));
  game.log.ExpectError("config/Typo.json: lifes");
  EXPECT_FALSE(resources::Load<Tuning>("Typo"));
}

class Echo : public Plugin {
  PluginValue Call(std::string_view method, std::span<const PluginValue> arguments) override {
    // Answers from within the call itself. It takes the first argument to be there and to be a
    // text.
    Platform::current().plugins().Send("Receiver", std::string(method), std::get<std::string>(arguments[0]));
    return true;
  }
};

struct Receiver : Component, PluginMessageReceiver {
  void OnPluginMessage(std::string_view method, const std::string& text) override {
    heard.push_back(std::string(method) + " " + text);
    // Calls back while a message is being delivered, to show that the new answer waits for the
    // following frame.
    if (method == "first") Platform::current().plugins().Call("Echo", "reply", {"c"});
  }
  std::vector<std::string> heard;
};

TEST(PluginBridge, AnswersArriveInOrderBetweenFrames) {
  HeadlessGame game;
  PluginBridge& plugins = Platform::current().plugins();
  // Not registered yet, so the call throws before any plugin could look for an argument.
  EXPECT_THROW(plugins.Call("Echo", "first"), PluginError);

  plugins.Register("Echo", std::make_shared<Echo>());
  const auto& receiver = game.AddRoot("Receiver").AddComponent<Receiver>();
  EXPECT_EQ(plugins.Call("Echo", "first", {"a"}), PluginValue{true});
  // A message to a name that no object has is dropped and does not hold up those after it.
  plugins.Send("Nobody", "lost", "");
  plugins.Call("Echo", "second", {"b"});
  // Call has returned its value, but the messages sent meanwhile wait for the next Step.
  EXPECT_THAT(receiver.heard, ElementsAre());
  game.Step();
  EXPECT_THAT(receiver.heard, ElementsAre("first a", "second b"));
  game.Step();
  EXPECT_THAT(receiver.heard, ElementsAre("first a", "second b", "reply c"));
}

}  // namespace
}  // namespace rivetta
