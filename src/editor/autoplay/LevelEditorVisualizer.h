// A designer's view of the current level of a level database, with operations on the whole level and three
// ways to run it: by hand, once by the automatic player, or as a batch.
//
// The operations change the database's level in memory and do not redraw; Refresh does, and so does a change
// of the level's name or version.
#pragma once

#include <string>
#include <vector>

#include "editor/LevelBoardView.h"
#include "editor/autoplay/TestExecutor.h"

namespace rivetta {
class Label;
}

namespace rivetta::NXMatch3 {

class LevelDB;
class LevelEditorSlot;

class LevelEditorVisualizer : public LevelBoardView {
 public:
  struct GeneratorSetupHit {
    bool isHit = false;
    int generatorSetupIndex = 0;
    int generatorSetupChipIndex = 0;  // the number of chips, for the free place above them

    bool operator==(const GeneratorSetupHit&) const = default;
  };

  std::string levelDBName;  // empty for the default database
  std::vector<std::string> possibleLevelDB;

  int repeatTimes = 10;
  int stepsPerFrame = 1000;
  bool isHudDissabled = true;
  bool humanVisibleDebug = false;  // batch runs play at normal speed, and log their decisions
  bool setRandomSeed = false;
  int randomSeed = 0;

  // For a host that lists stages beside the view; nothing here depends on them.
  bool justEditMode = false, showDifficulties = false, limitStages = false;
  int minStage = 0, maxStage = 0;
  SlotDefinition markerSlotDefinition;
  bool isShowDifficiltiesVisible() const { return showDifficulties && !justEditMode; }
  bool isShowLevelsVisible() const { return !justEditMode; }
  bool isShowStagesVisible() const { return !justEditMode; }

  Handle<GameObject> buttonsContainer;  // outside this layer, so that it stays over the level screen
  Handle<Label> buttonLabel;
  Handle<LevelEditorSlot> markerSlot;
  UIElementPool monsterElementPool, generatorSetupPool;

  bool isGamePlaying = false;
  GameResults lastResult;
  std::string resultString;  // a batch's progress, then its summary

  // The level

  LevelDB* levelDB() const;
  std::string levelName() const;
  void SetLevelName(const std::string& name);
  // The database's first when none has the current name; null when it has none at all.
  LevelDefinition* level() const;

  // Drawing

  void ShowLevel(LevelDefinition& shownLevel);
  void Refresh();
  void ShowMarker(const SlotDefinition& slotDefinition);
  void HideMarker();
  void ClearPools();

  IntVector2 WorldToBoardPositionClamped(Vec3 worldPos) const;
  // Setups are stacked above the board, in their columns.
  Vec3 GetStartPositionForGeneratorSetup(int index) const;
  GeneratorSetupHit GetGeneratorSetupHit(Vec3 worldPos) const;

  // Operations on the level, of which there must be one

  void SetSlot(IntVector2 position, const SlotDefinition& slotDefinition);
  void GrowLevel(int n) { Grow({n, n}); }
  void GrowLevelWidth(int n) { Grow({n, 0}); }
  void GrowLevelHeight(int n) { Grow({0, n}); }
  void TrimLevel();
  void ClearLevel();
  void PopulateBoardRandom();

  // Runs

  void PlayGame();
  void PlayTestGame();
  void PlayGame(Match3GameParams params);
  void StopGame();
  // Stopping also ends a batch, which would otherwise wait for its run for ever.
  void Callback_TogglePlay() { isGamePlaying ? StopMultipleTests() : PlayGame(); }
  void PlayMultipleTests();
  void StopMultipleTests();
  bool hasBatchProgress() const { return !test.gameResults().empty(); }

  void OnGameComplete(const GameCompleteParams&) override { StopGame(); }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  bool CanPlay() const { return level() && CheckPlayable(*level()); }
  void Grow(IntVector2 eachSide);
  void ShowGeneratorSetups(const LevelDefinition& shownLevel);
  float setupChipHeight() const;

  TestExecutor test;
  std::int64_t lastShownLevelIndex = 0;
  std::string lastShownLevelName;
};

}  // namespace rivetta::NXMatch3
