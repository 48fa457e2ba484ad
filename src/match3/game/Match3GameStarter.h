// The root of the board scene: makes one copy of the level template for each board of a stage.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace rivetta::NXMatch3 {

class Match3Game;

class Match3GameStarter : public Component {
 public:
  Match3Game& CreateGame();
  void DestroyCreatedObjects();
  void GoToMainScene();

  Handle<Match3Game> gameTemplate;
  Handle<GameObject> parent;

 private:
  std::vector<Handle<GameObject>> createdObjects;
};

}  // namespace rivetta::NXMatch3
