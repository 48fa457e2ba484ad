#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <functional>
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
using testing::ThrowsMessage;

// About when this program started: its statics are made before `main`.
const auto loadedAt = std::chrono::steady_clock::now();

TEST(Base64, WritesAndReadsTheStandardForm) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},        {"f", "Zg=="},          {"fo", "Zm8="},
      {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {"\0\xfb\xff\xfe"s, "APv//g=="}};
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(ToBase64(bytes), text);
    EXPECT_EQ(FromBase64(text), bytes);
  }
  EXPECT_EQ(FromBase64("Zm9v\r\nYmFy\n"), "foobar");
  for (const char* bad : {"Z", "Zg", "Zg=", "Z===", "====", "Zg==Zg==", "Zm9*", "Zm-_"}) {
    EXPECT_EQ(FromBase64(bad), std::nullopt) << bad;
  }
}

TEST(Guid, IsWellFormedAndOwesNothingToTheGamesSeed) {
  random::Seed(1);
  const std::string first = NewGuid();
  random::Seed(1);
  EXPECT_NE(NewGuid(), first);
  EXPECT_THAT(first,
              testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
}

TEST(DateTime, CountsTicksFromYearOne) {
  HeadlessGame game;
  EXPECT_EQ(DateTime::UtcNow().ticks, 638'843'760'000'000'000);
  EXPECT_EQ(DateTime::Now() - DateTime::UtcNow(), std::chrono::hours{2});
  EXPECT_NEAR(TotalSeconds(DateTime::UtcNow() - DateTime{}) / (365.2425 * 86400), 2024.4, 0.1);
}

TEST(WallClock, CountsFromTheStartOfTheProcess) {
  const double ranBefore = std::chrono::duration<double>{std::chrono::steady_clock::now() - loadedAt}.count();
  std::this_thread::sleep_for(std::chrono::milliseconds{30});
  const double since = WallClock{}.secondsSinceStart();
  EXPECT_GE(since, ranBefore + 0.03);
  EXPECT_LT(since, 600) << "this process is not that old";
}

TEST(FileSystem, ReplacesAWholeFileAndLeavesNothingBehind) {
  const TemporaryFolder folder;
  const auto path = folder.path / "file";
  FileSystem disk;
  for (const std::string& content : {std::string(40'000, '\0'), "short"s, ""s}) {
    disk.Replace(path, content);
    EXPECT_EQ(disk.Read(path), content);
  }
  EXPECT_THAT(disk.List(folder.path), ElementsAre(path));
  EXPECT_THROW(disk.Read(folder.path), FileError);
  EXPECT_THAT([&] { disk.Write("/dev/full", "x"); }, ThrowsMessage<FileError>(HasSubstr("/dev/full")));
}

TEST(FileSystem, AReplaceThatFailsLeavesTheOldFileAndNoDraft) {
  const TemporaryFolder folder;
  const auto path = folder.path / "file";
  const auto draft = folder.path / "file.tmp";
  FileSystem disk;
  struct Case {
    std::function<void()> spoil;
    std::string reason;
  };
  const Case cases[] = {
      {[&] { std::filesystem::create_symlink("/dev/full", draft); }, "No space left on device"},
      {[&] { std::filesystem::create_directory(path); }, "Is a directory"},
  };
  for (const auto& [spoil, reason] : cases) {
    std::filesystem::remove_all(path);
    if (reason != "Is a directory") disk.Replace(path, "old");
    spoil();
    const auto before = std::filesystem::status(path).type();
    EXPECT_THAT([&] { disk.Replace(path, "new"); }, ThrowsMessage<FileError>(HasSubstr(reason)));
    EXPECT_EQ(std::filesystem::status(path).type(), before) << reason;
    if (before == std::filesystem::file_type::regular) {
      EXPECT_EQ(disk.Read(path), "old");
    }
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(draft))) << reason;
  }
}

TEST(DataFolder, RemovesTheDraftsThatADyingProgramLeftBesideItsFiles) {
  const TemporaryFolder folder;
  FileSystem disk;
  for (const char* name : {"kept.bytes", "kept.bytes.tmp", "alone.bytes.tmp", "notes.txt"}) {
    disk.Write(folder.path / name, "x");
  }
  const DataFolder data{disk, folder.path};
  EXPECT_THAT(disk.List(folder.path), ElementsAre(folder.path / "alone.bytes.tmp", folder.path / "kept.bytes",
                                                  folder.path / "notes.txt"));
}

TEST(Preferences, NeverTakeADamagedValueForAnother) {
  HeadlessGame game;
  Preferences& preferences = Platform::current().preferences();
  preferences.SetString("key", "some value");
  const std::string stored = game.disk->Read(preferences.PathOf("key"));
  EXPECT_EQ(preferences.GetString("key"), "some value");

  for (size_t i = 0; i < stored.size(); ++i) {
    std::string garbled = stored;
    garbled[i] ^= 1;
    for (const std::string& damaged : {stored.substr(0, i), garbled}) {
      game.disk->Write(preferences.PathOf("key"), damaged);
      EXPECT_THROW(preferences.GetString("key"), FileError) << damaged;
    }
  }
}

TEST(Desktop, OpensNeitherNothingNorAnOption) {
  HeadlessGame game;
  RecordingDesktop desktop;
  for (const char* address : {"", "--manual", "https://example.com/a b;c"}) desktop.OpenAddress(address);
  EXPECT_THAT(desktop.openedAddresses, ElementsAre("https://example.com/a b;c"));
  EXPECT_EQ(game.log.Count("Nothing"), 1);
  EXPECT_EQ(game.log.Count("Nothing can open --manual: it begins with a hyphen"), 1);
}

TEST(Desktop, SaysWhenNothingCanOpenAnAddress) {
  const struct {
    const char* opener;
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
    desktop.OpenAddress("https://example.com/");
    for (int tries = 0; desktop.HearFromOpeners() && tries < 500; ++tries) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(desktop.HearFromOpeners());
    EXPECT_EQ(game.log.Count("Nothing"), line ? 1 : 0);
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

struct Tuning {
  int lives = 5;
  std::string title = "plain";
  RIVETTA_FIELDS(lives, title)
  bool operator==(const Tuning&) const = default;
};

// The lines that a settings file gives, each without the folder that it is in.
std::vector<std::string> LinesAbout(const std::filesystem::path& file, const LogWatch& log) {
  std::vector<std::string> lines;
  for (const std::string& line : log.lines) {
    if (line.starts_with(file.string())) lines.push_back(line.substr(file.parent_path().string().size() + 1));
  }
  return lines;
}

TEST(SettingsFile, ReadsEverySectionAtStartAndTellsEachMistakeOnce) {
  const TemporaryFolder folder;
  const std::filesystem::path file = folder.path / "settings.json";
  FileSystem{}.Write(file, R"({"good": {"lives": 7}, "bad": {"title": "half", "lives": "many", "colour": 1},
                               "goood": {}, "list": [], "odd": {"lives": 2.5}})");
  const SettingsFile::Reader readers[] = {
      SettingsFile::Reader::Of<Tuning>("good"), SettingsFile::Reader::Of<Tuning>("bad"),
      SettingsFile::Reader::Of<Tuning>("list"), SettingsFile::Reader::Of<Tuning>("absent")};
  LogWatch log;
  log.ExpectError("settings.json: ");
  const SettingsFile settings(file, readers);
  EXPECT_THAT(
      LinesAbout(file, log),
      ElementsAre("settings.json: bad: lives: expected a whole number",
                  "settings.json: bad: colour: no such field", "settings.json: goood: no such section",
                  "settings.json: list: expected an object", "settings.json: odd: no such section"));

  EXPECT_EQ(settings.Section<Tuning>("good").lives, 7);
  EXPECT_EQ(settings.Section<Tuning>("absent").lives, 5);
  for (const char* section : {"bad", "bad", "list"}) EXPECT_EQ(settings.Section<Tuning>(section), Tuning{});
  EXPECT_EQ(LinesAbout(file, log).size(), 5) << "told again when used";

  // A section that the program did not name at start is read when it is asked for.
  EXPECT_EQ(settings.Section<Tuning>("odd").lives, 5);
  EXPECT_EQ(log.Count("settings.json: odd: lives: expected a whole number"), 1);
}

TEST(SettingsFile, AFileOfThousandsOfMistakesIsToldInAFewLines) {
  const TemporaryFolder folder;
  const std::filesystem::path file = folder.path / "settings.json";
  std::string text = "{";
  for (int i = 0; i < 5000; ++i) text += fmt::format(R"({}"section{}": {{}})", i ? ", " : "", i);
  FileSystem{}.Write(file, text + "}");
  const SettingsFile::Reader readers[] = {SettingsFile::Reader::Of<Tuning>("tuning")};
  LogWatch log;
  log.ExpectError("settings.json: ");
  const SettingsFile settings(file, readers);
  const std::vector<std::string> lines = LinesAbout(file, log);
  ASSERT_EQ(lines.size(), 21);
  EXPECT_EQ(lines.front(), "settings.json: section0: no such section");
  EXPECT_EQ(lines.back(), "settings.json: 4980 more problems");
}

TEST(Resources, AreReadOnceOverTheDefaults) {
  HeadlessGame game{{.overlays = {{"Tuning", R"({"lives": 2})"}},
                     .replacements = {{"Tuning", R"({"lives": 9, "title": "kept"})"}}}};
  const Tuning* tuning = resources::Load<Tuning>("Tuning");
  ASSERT_TRUE(tuning);
  EXPECT_EQ(tuning->lives, 2);
  EXPECT_EQ(tuning->title, "kept");
  EXPECT_EQ(resources::Load<Tuning>("Tuning"), tuning);
}

TEST(Resources, AMissingOneIsNullAndABadOneIsAlsoLogged) {
  HeadlessGame game{{.replacements = {{"Typo", R"({"lifes": 2})"}}}};
  EXPECT_FALSE(resources::Load<Tuning>("Nowhere"));
  EXPECT_THAT([] { resources::Require<Tuning>("Nowhere"); },
              ThrowsMessage<DataError>(HasSubstr("Nowhere.json")));
  game.log.ExpectError("config/Typo.json: lifes");
  EXPECT_FALSE(resources::Load<Tuning>("Typo"));
}

class Echo : public Plugin {
  PluginValue Call(std::string_view method, std::span<const PluginValue> arguments) override {
    Platform::current().plugins().Send("Receiver", std::string(method), std::get<std::string>(arguments[0]));
    return true;
  }
};

struct Receiver : Component, PluginMessageReceiver {
  void OnPluginMessage(std::string_view method, const std::string& text) override {
    heard.push_back(std::string(method) + " " + text);
    if (method == "first") Platform::current().plugins().Call("Echo", "reply", {"c"});
  }
  std::vector<std::string> heard;
};

TEST(PluginBridge, AnswersArriveInOrderBetweenFrames) {
  HeadlessGame game;
  PluginBridge& plugins = Platform::current().plugins();
  EXPECT_THROW(plugins.Call("Echo", "first"), PluginError);

  plugins.Register("Echo", std::make_shared<Echo>());
  const auto& receiver = game.AddRoot("Receiver").AddComponent<Receiver>();
  EXPECT_EQ(plugins.Call("Echo", "first", {"a"}), PluginValue{true});
  plugins.Send("Nobody", "lost", "");
  plugins.Call("Echo", "second", {"b"});
  EXPECT_THAT(receiver.heard, ElementsAre());
  game.Step();
  EXPECT_THAT(receiver.heard, ElementsAre("first a", "second b"));
  game.Step();
  EXPECT_THAT(receiver.heard, ElementsAre("first a", "second b", "reply c"));
}

}  // namespace
}  // namespace rivetta
