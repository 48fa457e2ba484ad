// Asks whether to leave a level in which moves have been made. It pops itself, and then calls back with true
// to leave. It warns of the lost life only when starting the stage took one: free lives at the start
// took none, and lives that became free in play do not bring back the one taken.
#pragma once

#include <functional>

#include "app/helpers/ComponentPool.h"

namespace rivetta {
class RankedBoostersContainer;
}

namespace rivetta::NXMatch3 {

class Match3Game;
class MultiLevelGoals;

class ExitGameConfirmDialog : public Component {
 public:
  // The goals must last until it is answered.
  void Show(std::function<void(bool)> whenAnswered, const MultiLevelGoals& stageGoals, Match3Game& board);

  // The first leaves the dialog, and the second the level.
  void ButtonCallback_OnExit();
  void ButtonCallback_OnQuit();

  ComponentPool goalItemsPool;
  Handle<RankedBoostersContainer> rankedContainer;
  Handle<GameObject> lifeCost;
  // Without the life line the panel is shorter, so that nothing is left where it stood.
  Handle<GameObject> panel;
  float heightWithLifeCost = 0;
  float heightWithoutLifeCost = 0;

 private:
  void OnEnable() override;
  void Answer(bool shouldQuit);

  std::function<void(bool)> onCompleteCallback;
  const MultiLevelGoals* goals = nullptr;
  Handle<Match3Game> game;
};

}  // namespace rivetta::NXMatch3
