/*
 * Saves and opens levels through the editor's dialogs while the files on disk are sound, damaged,
 * oversized or replaced by links, and checks both what the editor shows and what is left on disk.
 * SaveAs and OpenFile take the designer's path; SavedLevel::Load is called directly where its
 * history limit or its exception is the point. PlainLevel and FileText make file contents without
 * the editor's own saving. An error that a step should log is announced with ExpectError before
 * that step runs.
 */
#include <gmock/gmock.h>

#include <climits>
#include <functional>

#include "editor/EditorJourney.h"
#include "editor/SavedLevel.h"
#include "engine/data/Json.h"
#include "engine/data/Records.h"
#include "match3/model/level/LevelFile.h"

namespace rivetta::NXMatch3 {
namespace {

// Stops after Ok: a question about overwriting, or a message that the name was refused, is still
// open when this returns, and the caller has to answer it.
void SaveAs(EditorJourney& game, const std::string& name) {
  game.Tap("Bar/Save");
  game.Tap("SaveListDialog/Name");
  game.Type(name);
  game.Tap("SaveListDialog/Ok");
}

TEST(EditorFiles, AutosaveKeepsTheLevelAndItsHistoryAcrossARestart) {
  EditorJourney game;
  game.EditPlainBoard(5, 5);
  const auto file = game.dataFolder / "NXSavedStages" / "level1.json";
  // The extension typed here is replaced: the file becomes level1.json.
  SaveAs(game, "level1.txt");
  EXPECT_EQ(game.TextOf("Autosave"), "Autosave: level1.json");
  game.Use("Ice 1", {0, 0});
  game.Use("Carpet", {1, 0});
  // One save from the dialog and one for each of the two edits.
  EXPECT_EQ(game.log.Count("SAVE ON " + file.string()), 3);

  // Without an extension the name leads to the same level1.json, hence the question. Answering No
  // must leave the count of saves at 3.
  SaveAs(game, "level1");
  EXPECT_TRUE(game.Reads("File level1 exists overwrite?"));
  game.Tap("Dialog/No");
  EXPECT_EQ(game.log.Count("SAVE ON"), 3);
  // A copy, since level() returns a reference into the editor, which the restart below does away
  // with.
  const LevelDefinition edited = game.level();
  EXPECT_EQ(ReadLevel(Json::Parse(game.disk->Read(file))["level"], "level1"), edited);

  game.Restart();
  game.EnterMainScene();
  game.Open<InGameLevelEditorScreen>();
  game.OpenFile("level1.json");
  EXPECT_EQ(game.level(), edited);
  // Both edits made before the restart can still be undone, so the history came from the file.
  EXPECT_EQ(game.TextOf("Undo/Count"), "2");

  game.Tap("Bar/Open");
  // Looking through the dialog's other lists and closing it must not replace the open level.
  game.Choose("OpenMultipleListDialog", "Stages");
  game.Screenshot("editor-open");
  game.Choose("OpenMultipleListDialog", "LevelDB");
  game.Tap("OpenMultipleListDialog/Close");
  EXPECT_EQ(game.level(), edited);
}

TEST(EditorFiles, ANameCannotLeadOutOfTheFolder) {
  EditorJourney game;
  game.EditPlainBoard(3, 3);
  game.log.ExpectError("is not the name of a file");
  // One name climbs out with "..", the other is absolute, and joining an absolute path to a folder
  // discards the folder. Both would end at x.json in the data folder, so a single check below
  // covers the two.
  for (const std::string& name : {std::string("../x"), (game.dataFolder / "x").string()}) {
    SaveAs(game, name);
    game.Choose("MessageDialog", "OK");
  }
  EXPECT_FALSE(std::filesystem::exists(game.dataFolder / "x.json"));
  EXPECT_FALSE(game.IsShown("Autosave"));
}

TEST(EditorFiles, ABadFileIsExplainedAndChangesNothing) {
  EditorJourney game;
  game.EditPlainBoard(3, 3);
  const LevelDefinition open = game.level();
  const auto file = *SavedLevel::FullPath("bad");
  game.disk->CreateFolders(SavedLevel::DirectoryPath());

  // The first text breaks off in the middle of a key. The last has a sound level, 1 by 1 with its
  // one slot, but a bad step of history is enough to refuse the whole file.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"level": {"size": {"wid)", "bad.json: not JSON"},
      {R"({"undoList": []})", "bad.json: it holds no level"},
      {R"({"level": {"size": {"width": 0}}})", "size.width: 0 is not between"},
      {R"({"level": {"size": {"width": 1, "height": 1}, "slots": [{}]}, "undoList": [{}]})",
       "undoList[0]: slots"},
  };
  for (const auto& [text, problem] : cases) {
    game.disk->Write(file, text);
    game.log.ExpectError(problem);
    game.OpenFile("bad.json");
    game.Choose("MessageDialog", "OK");
    EXPECT_EQ(game.level(), open);
    // A refused file keeps its bytes, so the designer can still repair it by hand.
    EXPECT_EQ(game.disk->Read(file), text);
  }
}

// EnsureSizeAndInit has to run before the loop, which would otherwise find no slots to turn into
// playing space. Unlike EditPlainBoard, this switches no generators on.
LevelDefinition PlainLevel(int width, int height) {
  LevelDefinition plain{.name = "plain", .size = {width, height}, .goals = {20, {{.collectCount = 10}}}};
  plain.EnsureSizeAndInit();
  for (SlotDefinition& slot : plain.slots) slot.slotType = SlotType::PlayingSpace;
  return plain;
}

// Yields the text without writing it, so a test can store levels the editor would not make, or
// alter the text first.
std::string FileText(const SavedLevel& saved) { return WriteRecord(saved, {.enumsAsNumbers = true}).Dump(); }

// Each file is put in the levels folder before the game starts, and opened in the editor. What the editor
// would not have kept opens without it, with a line that says so; what it could not have written is refused
// with a message; and a file of a size that no level reaches is refused unread.
TEST(EditorFiles, AHostileFileIsReadAsOutsideInput) {
  using Folder = std::filesystem::path;
  // One row of the table. `make` writes the file while the game is stopped, and `check` runs after
  // the file was opened or refused; a row without a check leaves it empty and the loop skips it.
  struct Case {
    std::string name;
    std::function<void(FaultyFileSystem&, const Folder&)> make;
    // A warning when the file opens, an error when it is refused.
    std::string message;
    bool opens;
    std::function<void(EditorJourney&, const Folder&)> check = {};
  };
  SavedLevel monster{PlainLevel(4, 4)};
  // The expected refusal names the colour, not the INT_MIN beside it.
  monster.level->monsterElements.elements = {{{0, 3}, {2, 2}, ItemColor::RandomColor, INT_MIN}};
  SavedLevel surplus{PlainLevel(4, 4)};
  // A 4 by 4 level needs 16 slots, so 10000 - 16 = 9984 are surplus.
  surplus.level->slots.resize(10'000);
  // Resizing would push them past the end of the numbers.
  SavedLevel tutorial{PlainLevel(4, 4)};
  tutorial.level->tutorialMatches = {{.slotToSwipe = {INT_MAX, 0}}};
  SavedLevel setup{PlainLevel(4, 4)};
  setup.level->generatorSetups = {{.position = {0, INT_MIN}}};

  const Case cases[] = {
      {"long.json",
       [](FaultyFileSystem& disk, const Folder& folder) {
         const LevelDefinition plain = PlainLevel(8, 8);
         // 300 steps against a history of 20 leaves 280 to drop.
         disk.Write(folder / "long.json", FileText({plain, std::vector(300, plain)}));
       },
       "long.json: its 280 oldest steps of history are dropped", true,
       [](EditorJourney& game, const Folder& folder) {
         EXPECT_EQ(game.TextOf("Undo/Count"), "20");
         game.Use("Ice 1", {0, 0});
         // The edit made it 21 steps, and saving cut them back to 20. The limit of 300 passed here
         // shows that the file itself holds 20, rather than Load having trimmed a longer list.
         EXPECT_EQ(SavedLevel::Load(folder / "long.json", 300)->undoList.size(), 20u);
       }},
      {"surplus.json",
       [&](FaultyFileSystem& disk, const Folder& folder) {
         disk.Write(folder / "surplus.json", FileText(surplus));
       },
       "surplus.json: 9984 cells beyond the size of their level are dropped", true,
       [](EditorJourney& game, const Folder& folder) {
         EXPECT_EQ(game.level().slots.size(), 16u);
         // An edit makes the editor save, and the size checked next shows that the surplus cells
         // did not go back into the file.
         game.Use("Ice 1", {0, 0});
         EXPECT_LT(std::filesystem::file_size(folder / "surplus.json"), 100'000u);
       }},
      {"monster.json",
       [&](FaultyFileSystem& disk, const Folder& folder) {
         disk.Write(folder / "monster.json", FileText(monster));
       },
       "monster.json: level: monsterElements.elements[0].itemColor: RandomColor is not a colour", false},
      {"tutorial.json",
       [&](FaultyFileSystem& disk, const Folder& folder) {
         disk.Write(folder / "tutorial.json", FileText(tutorial));
       },
       "tutorial.json: level: tutorialMatches[0].slotToSwipe.x: 2147483647 is not between", false},
      {"setup.json",
       [&](FaultyFileSystem& disk, const Folder& folder) {
         disk.Write(folder / "setup.json", FileText(setup));
       },
       "setup.json: level: generatorSetups[0].position.y: -2147483648 is not between", false},
      {"huge.json",
       [](FaultyFileSystem& disk, const Folder& folder) {
         disk.Write(folder / "huge.json", "{");
         // Stretches the file to one byte over the limit without building a text of that size in
         // memory.
         std::filesystem::resize_file(folder / "huge.json", SavedLevel::largestFile + 1);
       },
       "huge.json: it holds more than 64 MB", false},
      {"numbers.json",
       [](FaultyFileSystem& disk, const Folder& folder) {
         // An odd length, with commas at the odd places, starts and ends on a digit: 30,000,000
         // zeros in valid JSON. At about 60 MB the file passes the limit on size, so the limit on
         // values has to stop it.
         std::string numbers(60'000'000 - 1, '0');
         for (std::size_t i = 1; i < numbers.size(); i += 2) numbers[i] = ',';
         std::string text = FileText({PlainLevel(3, 3)});
         // Takes off the closing brace, so that one more member can be added; the write below puts
         // it back.
         text.pop_back();
         disk.Write(folder / "numbers.json", text + R"(,"notes":[)" + numbers + "]}");
       },
       "numbers.json: it holds more than 1351680 values", false},
      {"digits.json",
       [](FaultyFileSystem& disk, const Folder& folder) {
         std::string text = FileText({PlainLevel(3, 3)});
         // 15 is the length of the key with its quotes and colon, so the digits land directly in
         // front of the number and become part of it.
         text.insert(text.find(R"("versionIndex":)") + 15, std::string(60'000'000, '7'));
         disk.Write(folder / "digits.json", text);
       },
       "digits.json: it holds a number of more than 64 characters", false},
      {"history.json",
       [](FaultyFileSystem& disk, const Folder& folder) {
         const std::string level = WriteRecord(PlainLevel(8, 8), {.enumsAsNumbers = true}).Dump();
         // The first step is written here and the loop adds 1099 more. With the level itself that
         // makes 1101 copies, so about 1228 values in each are enough to pass the limit.
         std::string text = R"({"level":)" + level + R"(,"undoList":[)" + level;
         for (int step = 1; step < 1100; ++step) text += "," + level;
         disk.Write(folder / "history.json", text + "]}");
       },
       "history.json: it holds more than 1351680 values", false},
      {"blank.json",
       [](FaultyFileSystem& disk, const Folder& folder) { disk.Write(folder / "blank.json", " \n"); },
       "blank.json is empty", false},
      {"kept.json",
       [](FaultyFileSystem& disk, const Folder& folder) {
         disk.Write(folder / "kept.json", FileText({PlainLevel(3, 3)}));
         // A megabyte of broken JSON under the temporary name must neither be taken for the level
         // nor stay behind.
         disk.Write(folder / "kept.json.tmp", std::string(1 << 20, '{'));
       },
       "", true,
       [](EditorJourney&, const Folder& folder) {
         EXPECT_FALSE(std::filesystem::exists(folder / "kept.json.tmp"));
       }},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    // The journey's helpers throw when a row or screen is missing. Catching here reports that as a
    // failure of this case and lets the remaining ones run.
    try {
      EditorJourney game;
      // The constructor has already started the game, so it is stopped while the file is put in
      // place and started again to find it there.
      game.Stop();
      const Folder folder = game.dataFolder / "NXSavedStages";
      std::filesystem::create_directories(folder);
      row.make(*game.disk, folder);
      game.Start();
      game.EnterMainScene();
      game.Open<InGameLevelEditorScreen>();
      const LevelDefinition before = game.level();
      if (!row.opens) game.log.ExpectError(row.message);
      // Counted around the opening alone. For huge.json, one byte over the limit, staying below it
      // shows that the file was not read through before being refused.
      const std::uint64_t bytesRead = BytesReadSoFar();
      game.OpenFile(row.name);
      EXPECT_LT(BytesReadSoFar() - bytesRead, SavedLevel::largestFile);
      if (row.opens) {
        EXPECT_TRUE(game.IsShown("Autosave"));
        // An empty message, as for kept.json, means that no warning is looked for.
        if (!row.message.empty()) {
          EXPECT_EQ(game.log.Count(row.message), 1);
        }
      } else {
        game.Choose("MessageDialog", "OK");
        EXPECT_EQ(game.level(), before);
        EXPECT_FALSE(game.IsShown("Autosave"));
      }
      if (row.check) row.check(game, folder);
    } catch (const std::exception& error) {
      ADD_FAILURE() << error.what();
    }
  }
}

// A link is no file of the folder's, wherever it leads: it is neither listed nor opened.
TEST(EditorFiles, ALinkInTheFolderIsNeitherListedNorOpened) {
  EditorJourney game;
  game.EditPlainBoard(3, 3);
  const auto folder = SavedLevel::DirectoryPath();
  game.disk->CreateFolders(folder);
  const auto elsewhere = game.dataFolder / "elsewhere.json";
  // A sound level, so being reached through a link is the one reason for it not to open.
  game.disk->Write(elsewhere, FileText({PlainLevel(5, 5)}));
  std::filesystem::create_symlink(elsewhere, folder / "link.json");
  game.disk->Write(folder / "own.json", FileText({PlainLevel(4, 4)}));

  game.Tap("Bar/Open");
  game.Choose("OpenMultipleListDialog", "Directory");
  EXPECT_TRUE(game.Reads("own.json"));
  EXPECT_FALSE(game.Reads("link.json"));
  game.Tap("OpenMultipleListDialog/Close");
  // The dialog does not offer the link, so loading it is tried directly.
  EXPECT_THROW(SavedLevel::Load(folder / "link.json", 20), DataError);
}

// A file that another program swaps for a link just after the editor has looked at it, at any of its looks,
// is not followed: what the editor opens is what it reads.
TEST(EditorFiles, AFileSwappedAfterItWasLookedAtIsNotFollowed) {
  EditorJourney game;
  const auto folder = SavedLevel::DirectoryPath();
  game.disk->CreateFolders(folder);
  const auto own = folder / "own.json";
  const auto elsewhere = game.dataFolder / "elsewhere.json";
  game.disk->Write(elsewhere, FileText({PlainLevel(5, 5)}));
  // Each round makes the swap one look later. If Load looks three times, rounds 0 to 2 swap and
  // round 3 finds looks == 3, no swap having happened, and ends the loop. The number of looks may
  // therefore change without a change here.
  for (int swapAt = 0;; ++swapAt) {
    SCOPED_TRACE(swapAt);
    // The last round may have left a link here. Writing without removing it could reach the file
    // elsewhere.
    std::filesystem::remove(own);
    game.disk->Write(own, FileText({PlainLevel(4, 4)}));
    int looks = 0;
    game.disk->afterLooking = [&](const std::filesystem::path&) {
      if (looks++ != swapAt) return;
      std::filesystem::remove(own);
      std::filesystem::create_symlink(elsewhere, own);
    };
    try {
      const std::optional<SavedLevel> read = SavedLevel::Load(own, 20);
      // Both outcomes are allowed, reading the editor's own file or refusing the link. The size
      // tells them apart from the wrong one: own.json is 4 by 4, the file elsewhere 5 by 5.
      EXPECT_EQ(read->level->size, (LevelDefinition::Size{4, 4}));
    } catch (const DataError& error) {
      EXPECT_THAT(error.what(), testing::HasSubstr("own.json: it is a link to"));
    }
    // The hook refers to `looks`, which ends with this round, so it is taken off before then.
    game.disk->afterLooking = {};
    if (looks <= swapAt) break;
  }
}

// A level is no more saved in place of a link than it is opened through one.
TEST(EditorFiles, ALevelIsNotSavedInPlaceOfALink) {
  EditorJourney game;
  game.EditPlainBoard(3, 3);
  game.disk->CreateFolders(SavedLevel::DirectoryPath());
  const auto elsewhere = game.dataFolder / "elsewhere.json";
  game.disk->Write(elsewhere, "someone else's");
  std::filesystem::create_symlink(elsewhere, SavedLevel::DirectoryPath() / "link.json");
  game.log.ExpectError("link.json is a link to");
  SaveAs(game, "link");
  EXPECT_TRUE(game.Reads("link.json is a link to " + elsewhere.string() + ", and no level file"));
  game.Choose("MessageDialog", "OK");
  EXPECT_FALSE(game.IsShown("Autosave"));
  EXPECT_TRUE(std::filesystem::is_symlink(SavedLevel::DirectoryPath() / "link.json"));
  EXPECT_EQ(ContentsOf(elsewhere), "someone else's");
}

// Nor is a link at the folder's own name: nothing is listed, opened or saved through it.
TEST(EditorFiles, ALinkAtTheFolderIsNotFollowed) {
  EditorJourney game;
  game.EditPlainBoard(3, 3);
  const auto elsewhere = game.dataFolder / "elsewhere";
  game.disk->CreateFolders(elsewhere);
  game.disk->Write(elsewhere / "far.json", FileText({PlainLevel(5, 5)}));
  // create_symlink fails if the name is taken, so this has to come before anything creates the
  // levels folder.
  std::filesystem::create_symlink(elsewhere, SavedLevel::DirectoryPath());
  game.log.ExpectError("NXSavedStages is a link to");

  game.Tap("Bar/Open");
  game.Choose("OpenMultipleListDialog", "Directory");
  EXPECT_FALSE(game.Reads("far.json"));
  game.Tap("OpenMultipleListDialog/Close");
  EXPECT_THROW(SavedLevel::Load(SavedLevel::DirectoryPath() / "far.json", 20), FileError);

  SaveAs(game, "near");
  EXPECT_EQ(game.TextOf("Autosave"), "Could not save near.json");
  EXPECT_FALSE(std::filesystem::exists(elsewhere / "near.json"));
}

// Nor is anything removed through it: not the drafts of files there, nor the draft of unnamed work.
TEST(EditorFiles, ALinkAtTheFolderLosesNothingWhereItLeads) {
  EditorJourney game;
  game.Stop();
  const auto elsewhere = game.dataFolder / "elsewhere";
  std::filesystem::create_directories(elsewhere);
  const auto unnamed = elsewhere / SavedLevel::unnamedWorkName;
  // report.doc.tmp stands beside report.doc just as kept.json.tmp stood beside kept.json, and that
  // one was removed.
  for (const auto& file : {elsewhere / "report.doc", elsewhere / "report.doc.tmp", unnamed}) {
    game.disk->Write(file, "someone else's");
  }
  std::filesystem::create_symlink(elsewhere, game.dataFolder / "NXSavedStages");
  game.log.ExpectError("NXSavedStages is a link to");
  game.Start();
  game.EnterMainScene();
  game.EditPlainBoard(3, 3);
  game.Use("Ice 1", {0, 0});
  // Work that is no longer unnamed has its draft removed.
  game.editor().state = {game.level()};
  // Assigning the state directly does not go through an edit, so the change is announced by hand.
  game.editor().OnChange();
  for (const auto& file : {elsewhere / "report.doc", elsewhere / "report.doc.tmp", unnamed}) {
    EXPECT_EQ(ContentsOf(file), "someone else's") << file;
  }
}

TEST(EditorFiles, UnfinishedWorkOpensAgain) {
  EditorJourney game;
  game.EditPlainBoard(3, 3);
  game.Use("Buried picture", {0, 0});
  // Takes away the column the picture was placed in. With a newly added chip row as well, the
  // level is saved half done and must still come back equal.
  game.Tap("Edge/Left/Remove");
  game.Tap("Bar/Chips");
  game.Tap("Mix/Add");
  game.Tap("LevelSettingsDialog/Ok");
  SaveAs(game, "draft");
  EXPECT_EQ(SavedLevel::Load(*SavedLevel::FullPath("draft"), 20)->level, game.level());
}

}  // namespace
}  // namespace rivetta::NXMatch3
