// What the editor and the visualiser share: a level drawn as a grid of cell widgets, the way between its
// cells and the world, and the start of a run on the level screen.
#pragma once

#include "app/navigation/UILayer.h"
#include "editor/widgets/UIElementPool.h"
#include "match3/game/Match3GameListener.h"
#include "match3/model/level/LevelDefinition.h"

namespace rivetta::NXMatch3 {

struct Match3GameParams;

class LevelBoardView : public UILayer, public Match3GameListener {
 public:
  UIElementPool slotPool;
  UIElementPool burriedElementPool;
  Handle<GameObject> container;       // the board's area; hidden during a run
  Handle<GameObject> innerContainer;  // holds the widgets, centred and scaled

  // The centre of a cell, in the inner container and in the world.
  Vec3 GetLocalPosition(const LevelDefinition& level, IntVector2 position) const;
  Vec3 GetWorldPosition(const LevelDefinition& level, IntVector2 position) const;

  // May lie outside the board.
  IntVector2 WorldToBoardPosition(Vec3 worldPos, const LevelDefinition& level) const;
  bool IsWorldToPositionOnBoard(Vec3 worldPos, const LevelDefinition& level) const;

  void OnGameStarted(const GameStartedParams&) override {}

 protected:
  // Before scaling.
  Vec2 BoardSize(const LevelDefinition& level) const;
  // The scales at which the board would fill the container's width, and its height.
  Vec2 FillingScales(const LevelDefinition& level) const;
  void DrawBoard(const LevelDefinition& level, float scale);

  // Whether a run of the level is safe; if not, tells the designer why.
  static bool CheckPlayable(const LevelDefinition& level);
  void StartRun(Match3GameParams params);
  void EndRun();
};

// Logs an error and shows it in a dialog.
void ReportProblem(std::string_view heading, std::string_view problem);

}  // namespace rivetta::NXMatch3
