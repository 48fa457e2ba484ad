/*
 * Holds the caller's callback while the dialog is shown and passes the player's choice to it.
 */
#include "services/social/LoginProviderDialog.h"

#include <utility>

#include "app/navigation/NavigationManager.h"
#include "app/sound/NXSoundSystem.h"

namespace rivetta {

void LoginProviderDialog::Show(std::function<void(LoginResponse)> onChoice) {
  // Stored before the push, so it is in place when the dialog can first answer.
  onComplete = std::move(onChoice);
  NavigationManager::instance()->Push(this, true);
  NXSoundSystem::Play(SFXType::FlyIn);
}

void LoginProviderDialog::Answer(LoginResponse response) {
  Call(onComplete, response);
  NXSoundSystem::Play(response.isCancelled ? SFXType::CancelPress : SFXType::ButtonPress);
}

}  // namespace rivetta
