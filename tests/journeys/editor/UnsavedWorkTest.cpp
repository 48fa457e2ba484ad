#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

#include "editor/EditorJourney.h"
#include "editor/SavedLevel.h"
#include "engine/data/Records.h"

namespace rivetta::NXMatch3 {
namespace {

// Edits that no file holds are the designer's to drop: opening another level asks first, and only a yes lets
// them go. Leaving keeps them, and so does the draft.
TEST(UnsavedWork, IsDroppedOnlyOnTheDesignersWord) {
  EditorJourney game;
  game.EditPlainBoard(4, 4);
  LevelDefinition other{.name = "other", .size = {3, 3}};
  other.EnsureSizeAndInit();
  for (SlotDefinition& slot : other.slots) slot.slotType = SlotType::PlayingSpace;
  game.disk->CreateFolders(SavedLevel::DirectoryPath());
  game.disk->Write(SavedLevel::DirectoryPath() / "other.json",
                   WriteRecord(SavedLevel{other}, {.enumsAsNumbers = true}).Dump());

  game.Use("Ice 1", {0, 0});
  game.Use("Carpet", {1, 0});
  const LevelDefinition edited = game.level();
  game.OpenFile("other.json");
  EXPECT_TRUE(game.Reads("The changes are not saved. Drop them?"));
  game.Settle();
  game.Screenshot("editor-unsaved-work");
  game.Tap("Dialog/No");
  EXPECT_EQ(game.level(), edited);
  EXPECT_EQ(game.TextOf("Undo/Count"), "2");

  game.Tap("InGameLevelEditorScreen/Back");
  game.WaitUntilGone("InGameLevelEditorScreen/Board");
  game.Open<InGameLevelEditorScreen>();
  EXPECT_EQ(game.level(), edited) << "leaving keeps the work";

  game.OpenFile("other.json");
  game.Tap("Dialog/Yes");
  EXPECT_EQ(game.level().size, other.size);
  EXPECT_FALSE(std::filesystem::exists(SavedLevel::UnnamedWorkPath())) << "dropped, it is no longer kept";

  // Work that its file holds is never asked about.
  game.Use("Ice 1", {0, 0});
  game.OpenFile("other.json");
  EXPECT_FALSE(game.IsShown("Dialog"));
  EXPECT_EQ(game.level().GetSlot({0, 0})->iceLevel, 1);
  EXPECT_EQ(game.TextOf("Undo/Count"), "1");

  // Nor is the file's once it could not be written.
  game.log.ExpectError("other.json");
  game.log.ExpectError("cannot be kept as a draft");
  game.disk->FailFrom(0);
  game.Use("Carpet", {1, 0});
  game.disk->Heal();
  EXPECT_EQ(game.TextOf("Autosave"), "Could not save other.json");
  game.OpenFile("other.json");
  EXPECT_TRUE(game.Reads("The changes are not saved. Drop them?"));
  game.Tap("Dialog/No");
  EXPECT_TRUE(game.level().GetSlot({1, 0})->hasCarpet);
  game.Use("Carpet", {2, 0});
  game.OpenFile("other.json");
  EXPECT_FALSE(game.IsShown("Dialog"));
  EXPECT_TRUE(game.level().GetSlot({2, 0})->hasCarpet) << "the next change wrote it all";
  game.Tap("InGameLevelEditorScreen/Back");
  game.WaitUntilGone("InGameLevelEditorScreen/Board");
}

// Two edits on a plain board, which the next visit should offer back.
void EditUnnamedWork(EditorJourney& game) {
  game.EditPlainBoard(4, 4);
  game.Use("Ice 1", {0, 0});
  game.Use("Carpet", {1, 0});
}

// The next start offers the work back, and takes it on a yes.
void ExpectUnnamedWorkOfferedBack(EditorJourney& game) {
  game.Open<InGameLevelEditorScreen>();
  game.WaitFor("Dialog");
  EXPECT_TRUE(
      game.Reads("The level editor kept changes that no file holds when the game ended. Take them back?"));
  game.Tap("Dialog/Yes");
  EXPECT_EQ(game.level().GetSlot({0, 0})->iceLevel, 1);
  EXPECT_TRUE(game.level().GetSlot({1, 0})->hasCarpet);
  EXPECT_EQ(game.TextOf("Undo/Count"), "2");
  EXPECT_FALSE(game.IsShown("Autosave")) << "it is still unnamed";
}

// However the game ends, work that no file holds is there at the next visit: closed by its window, twice in a
// double click, by a signal, which asks nothing, or killed. Each ending runs in a process of its own.
TEST(UnsavedWork, OutlivesEveryEndOfTheGame) {
  struct Case {
    std::string name;
    std::function<void(EditorJourney&)> end;
    // What the process that played ends with: an exit status, or a signal when negative.
    int status = 0;
  };
  const auto bySignal = [](int number) {
    return [number](EditorJourney& game) {
      raise(number);
      game.Step(2);
    };
  };
  const Case cases[] = {
      {"the window closed",
       [](EditorJourney& game) {
         game.engine().AskToClose();
         game.Step();
       }},
      {"the window closed twice in 100 ms",
       [](EditorJourney& game) {
         game.engine().AskToClose();
         game.Step(6);
         game.engine().AskToClose();
         game.Step();
       }},
      {"the window closed from the home screen",
       [](EditorJourney& game) {
         game.Tap("InGameLevelEditorScreen/Back");
         game.WaitUntilGone("InGameLevelEditorScreen/Board");
         game.engine().AskToClose();
         game.Step();
       }},
      {"SIGTERM", bySignal(SIGTERM)},
      {"SIGINT", bySignal(SIGINT)},
      {"SIGHUP", bySignal(SIGHUP)},
      {"killed", [](EditorJourney&) { raise(SIGKILL); }, -SIGKILL},
      {"crashed", [](EditorJourney&) { std::abort(); }, -SIGABRT},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    const TemporaryFolder folder;
    const GameSetup setup{.dataFolder = folder.path / "data", .closesOnSignals = true};
    const pid_t child = fork();
    if (child == 0) {
      int status = 1;
      try {
        EditorJourney game{setup};
        EditUnnamedWork(game);
        row.end(game);
        if (game.hasQuit()) status = 0;
      } catch (...) {
      }
      _exit(status);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    if (row.status < 0) {
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == -row.status) << status;
    } else {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == row.status)
          << "the game did not close: " << status;
    }
    try {
      EditorJourney game{setup};
      ExpectUnnamedWorkOfferedBack(game);
    } catch (const std::exception& error) {
      ADD_FAILURE() << error.what();
    }
  }
}

// Left at the offer, or saved under a name, the work is no longer kept, and the next visit starts afresh.
TEST(UnsavedWork, GoesWhenLeftAtTheOfferOrNamed) {
  EditorJourney game;
  const auto expectNoOffer = [&] {
    game.Restart();
    game.EnterMainScene();
    game.Open<InGameLevelEditorScreen>();
    game.Step(10);
    EXPECT_FALSE(game.IsShown("Dialog"));
  };
  EditUnnamedWork(game);
  EXPECT_TRUE(std::filesystem::exists(SavedLevel::UnnamedWorkPath()));
  game.Restart();
  game.EnterMainScene();
  game.Open<InGameLevelEditorScreen>();
  game.WaitFor("Dialog");
  game.Tap("Dialog/No");
  EXPECT_FALSE(game.IsShown("Undo/Count"));
  EXPECT_FALSE(std::filesystem::exists(SavedLevel::UnnamedWorkPath()));
  expectNoOffer();

  EditUnnamedWork(game);
  game.Tap("Bar/Save");
  game.Tap("SaveListDialog/Name");
  game.Type("named");
  game.Tap("SaveListDialog/Ok");
  EXPECT_EQ(game.TextOf("Autosave"), "Autosave: named.json");
  EXPECT_FALSE(std::filesystem::exists(SavedLevel::UnnamedWorkPath()));
  expectNoOffer();
}

// When no draft can keep the work, closing the window asks, wherever the editor is; a second close while the
// question arrives is the same close, and one after it has settled means it.
TEST(UnsavedWork, ClosingTheWindowAsksWhenNoDraftKeepsIt) {
  EditorJourney game;
  game.log.ExpectError("cannot be kept as a draft");
  game.disk->unreplaceable.insert(SavedLevel::UnnamedWorkPath());
  game.EditPlainBoard(4, 4);
  game.Use("Ice 1", {0, 0});
  const LevelDefinition edited = game.level();
  const std::string question =
      "The level editor's changes are in no file or draft. Close the game and drop them?";
  game.engine().AskToClose();
  game.Step(6);
  game.engine().AskToClose();
  game.Step();
  EXPECT_FALSE(game.hasQuit()) << "two closes in 100 ms are one";
  EXPECT_TRUE(game.Reads(question));
  game.Tap("Dialog/No");
  EXPECT_FALSE(game.hasQuit());
  EXPECT_EQ(game.level(), edited);

  game.Tap("InGameLevelEditorScreen/Back");
  EXPECT_TRUE(
      game.Reads("The changes are in no file or draft, and are lost when the game closes. Leave them?"));
  game.Tap("Dialog/Yes");
  game.WaitUntilGone("InGameLevelEditorScreen/Board");
  game.engine().AskToClose();
  EXPECT_TRUE(game.Reads(question)) << "on the home screen too";
  game.Settle();
  game.Screenshot("editor-unsaved-work-close");
  game.StepSeconds(0.5f);
  game.engine().AskToClose();
  game.Step();
  EXPECT_TRUE(game.hasQuit());

  game.Restart();
  game.EnterMainScene();
  game.EditPlainBoard(4, 4);
  game.engine().AskToClose();
  game.Step();
  EXPECT_TRUE(game.hasQuit()) << "with nothing to lose";
}

}  // namespace
}  // namespace rivetta::NXMatch3
