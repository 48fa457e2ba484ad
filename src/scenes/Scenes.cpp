/*
 * Ties each scene name to the function that builds it, in whichever world is current when the call
 * is made.
 */
#include "scenes/Scenes.h"

#include "engine/scene/World.h"
#include "match3/view/screen/GameScreenLayout.h"

namespace rivetta {

void RegisterScenes() {
  World& world = World::current();
  world.RegisterScene("Splash", BuildSplashScene);
  world.RegisterScene("MainUI", BuildMainScene);
  world.RegisterScene(std::string(NXMatch3::boardSceneName), BuildBoardScene);
}

}  // namespace rivetta
