/*
 * Handles the taps on the settings layer: it goes on and off the navigation stack, hands rating
 * and legal pages to their own classes, and counts quick taps that flip the stored tester flag.
 * RefreshTesterImage shows that flag, on each enabling and after each flip.
 */
#include "app/settings/InGameSettingsScreen.h"

#include <utility>

#include "app/config/ConfigBase.h"
#include "app/helpers/NXUtil.h"
#include "app/navigation/NavigationManager.h"
#include "app/sound/NXSoundSystem.h"
#include "engine/core/Frame.h"
#include "meta/support/LegalPages.h"
#include "meta/support/NXSupportMenu.h"
#include "services/storage/NXPlayerSettings.h"

namespace rivetta {

void InGameSettingsScreen::Show() { NavigationManager::instance()->Push(this); }

void InGameSettingsScreen::OnEnable() {
  NXSoundSystem::Play(SFXType::FlyIn);
  RefreshTesterImage();
}

void InGameSettingsScreen::ButtonCallback_OnExit() {
  NavigationManager::instance()->Pop();
  NXSoundSystem::Play(SFXType::CancelPress);
}

void InGameSettingsScreen::ButtonCallback_OnRate() {
  NXSupportMenu::instance().showRateApp(ConfigBase::instance().rateProvider);
  NXSoundSystem::Play(SFXType::ButtonPress);
}

void InGameSettingsScreen::ButtonCallback_OnTermsOfService() { LegalPages::Open(&LegalPages::termsOfUseUrl); }
void InGameSettingsScreen::ButtonCallback_PrivacyPolicy() { LegalPages::Open(&LegalPages::privacyPolicyUrl); }

void InGameSettingsScreen::ButtonCallback_OnTesterClick() {
  const float now = frame::UnscaledTime();
  // The exchange also records this tap, so the gap is measured from the previous tap and not from
  // the first of the series.
  clicks = now - std::exchange(lastClickTime, now) > waitSeconds ? 1 : clicks + 1;
  // With tries at 10, the taps counted 1 to 10 stop here and the 11th goes on.
  if (clicks <= tries) return;

  clicks = 0;
  NXPlayerSettings& player = NXPlayerSettings::instance();
  player.model.isTestUser = !player.model.isTestUser;
  player.Save();
  RefreshTesterImage();
}

void InGameSettingsScreen::RefreshTesterImage() {
  NXUtil::SetAlpha(testerImage, NXPlayerSettings::instance().model.isTestUser ? 1 : 0);
}

}  // namespace rivetta
