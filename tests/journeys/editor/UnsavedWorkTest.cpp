#include <gtest/gtest.h>

#include "editor/EditorJourney.h"
#include "editor/SavedLevel.h"
#include "engine/data/Records.h"

namespace rivetta::NXMatch3 {
namespace {

// Edits that no file holds are the designer's to drop: opening another level or leaving asks first, and
// only a yes lets them go.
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
  EXPECT_TRUE(game.Reads("The changes are not saved, and are lost when the game closes. Leave them?"));
  game.Tap("Dialog/No");
  EXPECT_TRUE(NavigationManager::instance()->IsCurrentScreen(&game.editor()));
  game.Tap("InGameLevelEditorScreen/Back");
  game.Tap("Dialog/Yes");
  game.WaitUntilGone("InGameLevelEditorScreen/Board");
  game.Open<InGameLevelEditorScreen>();
  EXPECT_EQ(game.level(), edited) << "leaving keeps the work until the game closes";

  game.OpenFile("other.json");
  game.Tap("Dialog/Yes");
  EXPECT_EQ(game.level().size, other.size);

  // Work that its file holds is never asked about.
  game.Use("Ice 1", {0, 0});
  game.OpenFile("other.json");
  EXPECT_FALSE(game.IsShown("Dialog"));
  EXPECT_EQ(game.level().GetSlot({0, 0})->iceLevel, 1);
  EXPECT_EQ(game.TextOf("Undo/Count"), "1");

  // Nor is the file's once it could not be written.
  game.log.ExpectError("other.json");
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

// Closing the window would drop them as well, so it asks too, wherever the editor is; a second close while
// the question is open means it.
TEST(UnsavedWork, ClosingTheWindowAsksFirst) {
  EditorJourney game;
  game.EditPlainBoard(4, 4);
  game.Use("Ice 1", {0, 0});
  const LevelDefinition edited = game.level();
  game.engine().AskToClose();
  EXPECT_TRUE(game.Reads("The changes are not saved. Close the game and drop them?"));
  game.Tap("Dialog/No");
  EXPECT_FALSE(game.hasQuit());
  EXPECT_EQ(game.level(), edited);

  game.Tap("InGameLevelEditorScreen/Back");
  game.Tap("Dialog/Yes");
  game.WaitUntilGone("InGameLevelEditorScreen/Board");
  game.engine().AskToClose();
  EXPECT_TRUE(game.Reads("The changes are not saved. Close the game and drop them?"));
  game.Settle();
  game.Screenshot("editor-unsaved-work-close");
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
