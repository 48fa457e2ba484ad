#include "meta/support/TermsOfServiceDialog.h"

#include <string>
#include <utility>

#include "app/navigation/NavigationManager.h"
#include "app/sound/NXSoundSystem.h"
#include "engine/data/Records.h"
#include "engine/platform/Platform.h"

namespace rivetta {
namespace {

// The section "legal" of the settings file.
struct LegalPages {
  std::string termsOfUseUrl;
  std::string privacyPolicyUrl;

  RIVETTA_FIELDS(termsOfUseUrl, privacyPolicyUrl)
};

void Open(std::string LegalPages::*page) {
  Platform& platform = Platform::current();
  platform.desktop().OpenAddress(platform.settings().Section<LegalPages>("legal").*page);
  NXSoundSystem::Play(SFXType::ButtonPress);
}

}  // namespace

void TermsOfServiceDialog::Show(std::function<void(bool)> onAnswer) {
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

void TermsOfServiceDialog::ButtonCallback_OnTermsOfService() { Open(&LegalPages::termsOfUseUrl); }

void TermsOfServiceDialog::ButtonCallback_OnPrivacyPolicy() { Open(&LegalPages::privacyPolicyUrl); }

}  // namespace rivetta
