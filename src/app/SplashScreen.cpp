/*
 * Runs the scene load as a coroutine that Init creates and steps once, and that Update then steps
 * on, so each wait ends at a later step.
 */
#include "app/SplashScreen.h"

#include <memory>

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
  const bool needsToShowTermsOfService = showTermsOfServiceDialog && !TermsGate::isAccepted();
  // With activation held back, the load is not done and the loop below goes on until the terms are
  // accepted.
  load->allowSceneActivation = !needsToShowTermsOfService;
  // Shared with the dialog, which may outlive this routine.
  const auto termsOfServiceDone = std::make_shared<bool>(false);

  while (!load->isDone) {
    NXUtil::SetFill(progressBarSprite, load->progress);
    if (!load->allowSceneActivation && load->progress >= SceneLoad::heldProgress) {
      if (needsToShowTermsOfService) {
        // The answer arrives through the callback, which sets the shared flag; the loop looks at
        // that flag once a step and leaves the bar as it is meanwhile.
        TermsGate::Ask(*nav, [termsOfServiceDone] { *termsOfServiceDone = true; });
        while (!*termsOfServiceDone) co_await nextFrame;
      }
      load->allowSceneActivation = true;
    }
    co_await nextFrame;
  }
}

}  // namespace rivetta
