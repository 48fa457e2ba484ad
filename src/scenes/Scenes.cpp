#include "scenes/Scenes.h"

#include "engine/scene/World.h"

namespace rivetta {

void RegisterScenes() {
  World& world = World::current();
  world.RegisterScene("Splash", BuildSplashScene);
  world.RegisterScene("MainUI", BuildMainScene);
}

}  // namespace rivetta
