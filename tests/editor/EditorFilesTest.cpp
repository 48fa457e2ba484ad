#include <gmock/gmock.h>

#include "editor/EditorJourney.h"
#include "editor/SavedLevel.h"
#include "engine/data/Json.h"
#include "match3/model/level/LevelFile.h"

namespace rivetta::NXMatch3 {
namespace {

void SaveAs(EditorJourney& game, const std::string& name) {
  game.Tap("Bar/Save");
  game.Tap("SaveListDialog/Name");
  game.Type(name);
  game.Tap("SaveListDialog/Ok");
}

void OpenFile(EditorJourney& game, std::string_view name) {
  game.Tap("Bar/Open");
  game.Choose("OpenMultipleListDialog", "Directory");
  game.Choose("OpenMultipleListDialog", name);
  game.Tap("OpenMultipleListDialog/Ok");
}

TEST(EditorFiles, AutosaveKeepsTheLevelAndItsHistoryAcrossARestart) {
  EditorJourney game;
  game.EditPlainBoard(5, 5);
  const auto file = game.dataFolder / "NXSavedStages" / "level1.json";
  SaveAs(game, "level1.txt");
  EXPECT_EQ(game.TextOf("Autosave"), "Autosave: level1.json");
  game.Use("Ice 1", {0, 0});
  game.Use("Carpet", {1, 0});
  EXPECT_EQ(game.log.Count("SAVE ON " + file.string()), 3);

  SaveAs(game, "level1");
  EXPECT_TRUE(game.Reads("File level1 exists overwrite?"));
  game.Tap("Dialog/No");
  EXPECT_EQ(game.log.Count("SAVE ON"), 3);
  const LevelDefinition edited = game.level();
  EXPECT_EQ(ReadLevel(Json::Parse(game.disk->Read(file))["level"], "level1"), edited);

  game.Restart();
  game.EnterMainScene();
  game.Open<InGameLevelEditorScreen>();
  OpenFile(game, "level1.json");
  EXPECT_EQ(game.level(), edited);
  EXPECT_EQ(game.TextOf("Undo/Count"), "2");

  game.Tap("Bar/Open");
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
    OpenFile(game, "bad.json");
    game.Choose("MessageDialog", "OK");
    EXPECT_EQ(game.level(), open);
    EXPECT_EQ(game.disk->Read(file), text);
  }
}

TEST(EditorFiles, UnfinishedWorkOpensAgain) {
  EditorJourney game;
  game.EditPlainBoard(3, 3);
  game.Use("Buried picture", {0, 0});
  game.Tap("Edge/Left/Remove");
  game.Tap("Bar/Chips");
  game.Tap("Mix/Add");
  game.Tap("LevelSettingsDialog/Ok");
  SaveAs(game, "draft");
  EXPECT_EQ(SavedLevel::Load(*SavedLevel::FullPath("draft"))->level, game.level());
}

}  // namespace
}  // namespace rivetta::NXMatch3
