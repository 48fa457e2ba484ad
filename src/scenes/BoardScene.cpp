/*
 * Sets up a root whose starter holds what it needs for levels: the root itself as their parent,
 * and the Match3Game of a level template dressed by DressLevel.
 */
#include "engine/scene/World.h"
#include "match3/game/Match3Game.h"
#include "match3/game/Match3GameStarter.h"
#include "match3/view/templates/LevelLayout.h"
#include "scenes/Scenes.h"

namespace rivetta {

void BuildBoardScene(Scene& scene) {
  GameObject& root = scene.AddRoot("Boards");
  auto& starter = root.AddComponent<NXMatch3::Match3GameStarter>();
  starter.parent = root;
  const auto layOutLevel = [](GameObject& level) { DressLevel(level.AddComponent<NXMatch3::Match3Game>()); };
  starter.gameTemplate = root.AddTemplate("Level", layOutLevel).GetComponent<NXMatch3::Match3Game>();
}

}  // namespace rivetta
