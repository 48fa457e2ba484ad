/*
 * Turns a click into a push or a pop on the current NavigationManager. `Navigating` adds the
 * component, fills it in and connects it to the button; without a manager a click does nothing.
 */
#include "app/navigation/NavigationButton.h"

#include "app/navigation/NavigationManager.h"
#include "app/sound/NXSoundSystem.h"
#include "engine/ui/Button.h"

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

NavigationButton& Navigating(Button& button, NavigationButton::ActionType action, std::string screenName) {
  auto& navigation = button.gameObject().AddComponent<NavigationButton>();
  navigation.action = action;
  navigation.screenName = std::move(screenName);
  // Only the default; the caller can still change it through the returned reference.
  if (action == NavigationButton::ActionType::Pop) navigation.pressSound = SFXType::CancelPress;
  button.onClick.Connect(navigation, &NavigationButton::OnClick);
  return navigation;
}

}  // namespace rivetta
