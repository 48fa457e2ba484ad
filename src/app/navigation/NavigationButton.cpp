#include "app/navigation/NavigationButton.h"

#include "app/navigation/NavigationManager.h"
#include "app/sound/NXSoundSystem.h"

namespace rivetta {

void NavigationButton::OnClick() {
  NavigationManager* nav = NavigationManager::instance();
  if (!nav) return;
  if (action == ActionType::Pop) {
    NXSoundSystem::Play(pressSound);
    nav->Pop();
  } else if (const auto* screen = nav->GetObjectByName(screenName)) {
    nav->Push(screen->layerObject, action == ActionType::PushModal);
    NXSoundSystem::Play(pressSound);
  }
}

}  // namespace rivetta
