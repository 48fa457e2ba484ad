/*
 * Shows the terms dialog and passes the player's choice to the callback given to Show. The two
 * link buttons open a page without answering, so the player can read both and still choose.
 */
#include "meta/support/TermsOfServiceDialog.h"

#include <utility>

#include "app/navigation/NavigationManager.h"
#include "app/sound/NXSoundSystem.h"
#include "meta/support/LegalPages.h"

namespace rivetta {

void TermsOfServiceDialog::Show(std::function<void(bool)> onAnswer) {
  // Stored before the push, so that the callback is in place by the time the dialog is on the
  // screen.
  onComplete = std::move(onAnswer);
  if (auto* nav = NavigationManager::instance()) nav->Push(this, true);
  NXSoundSystem::Play(SFXType::FlyIn);
}

void TermsOfServiceDialog::ButtonCallback_OnOK() {
  Call(onComplete, true);
  NXSoundSystem::Play(SFXType::ButtonPress);
}

void TermsOfServiceDialog::ButtonCallback_OnCancel() {
  Call(onComplete, false);
  NXSoundSystem::Play(SFXType::CancelPress);
}

void TermsOfServiceDialog::ButtonCallback_OnTermsOfService() { LegalPages::Open(&LegalPages::termsOfUseUrl); }

void TermsOfServiceDialog::ButtonCallback_OnPrivacyPolicy() {
  LegalPages::Open(&LegalPages::privacyPolicyUrl);
}

}  // namespace rivetta
