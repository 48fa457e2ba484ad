#include "app/SplashScreen.h"

#include "app/helpers/NXUtil.h"
#include "app/navigation/NavigationManager.h"
#include "app/startup/TermsGate.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"

namespace rivetta {

void SplashScreen::Init() {
  animationEnumerator = DoLoadFirstScene();
  animationEnumerator.Step();
}

Routine SplashScreen::DoLoadFirstScene() {
  NXUtil::SetFill(progressBarSprite, 0);
  const Handle<NavigationManager> nav = NavigationManager::instance();
  co_await nextFrame;

  const std::shared_ptr<SceneLoad> load = World::current().LoadSceneAsync(sceneName, LoadMode::Single);
  if (!load) co_return;
  bool needsToShowTermsOfService = showTermsOfServiceDialog && !TermsGate::isAccepted();
  load->allowSceneActivation = !needsToShowTermsOfService;

  while (!load->isDone) {
    NXUtil::SetFill(progressBarSprite, load->progress);
    if (needsToShowTermsOfService && load->progress >= SceneLoad::heldProgress) {
      needsToShowTermsOfService = false;
      TermsGate::Ask(*nav, [load] { load->allowSceneActivation = true; });
    }
    co_await nextFrame;
  }
}

}  // namespace rivetta
