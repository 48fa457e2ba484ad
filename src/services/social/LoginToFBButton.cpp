/*
 * A press goes straight to Facebook unless Apple sign-in is available, in which case a dialog lets
 * the player pick. The provider's answer comes back later to a static handler, which logs an error
 * and passes a user id on to the `SyncGameScreen`. The button keeps no state between these steps.
 */
#include "services/social/LoginToFBButton.h"

#include "app/config/ConfigBase.h"
#include "app/navigation/NavigationManager.h"
#include "engine/core/Log.h"
#include "services/backend/Secrets.h"
#include "services/social/LoginProviderDialog.h"
#include "services/sync/SyncGameScreen.h"

namespace rivetta {

void LoginToFBButton::ButtonCallback_OnButtonPress() {
  if (!NXAppleSignIn::instance()->isAvailable()) return LoginToFacebook();
  NavigationManager::Find<LoginProviderDialog>()->Show([](LoginProviderDialog::LoginResponse choice) {
    // Popped before the choice is looked at, so that cancelling takes the dialog away too.
    NavigationManager::instance()->Pop();
    if (choice.isCancelled) return;
    choice.loginProvider == LoginProviderDialog::LoginProvider::AppleLogin ? LoginToApple()
                                                                           : LoginToFacebook();
  });
}

void LoginToFBButton::LoginToFacebook() {
  NXFacebook& facebook = *NXFacebook::instance();
  if (!facebook.IsInitialized()) return log::Info("FACEBOOK NOT INITIALIZED");
  facebook.Login({.scope = "public_profile", .onComplete = OnLoginComplete});
}

void LoginToFBButton::LoginToApple() {
  NXAppleSignIn& apple = *NXAppleSignIn::instance();
  // Asked again, since this can be called without the button, and an unavailable provider would
  // drop the callback.
  if (!apple.isAvailable()) return log::Info("APPLE NOT AVAILABLE");
  apple.SignIn(OnAppleLoginComplete);
}

void LoginToFBButton::OnLoginComplete(const FBLoginResponse& response) {
  if (ConfigBase::instance().debug()) log::Info("Login Complete {}", maskedValue);
  if (response.isError()) log::Info("FACEBOK ERROR: {}", response.error);
  // The id alone decides: an answer with both an error and an id is logged and still goes on, one
  // without an id ends here.
  if (NXUtil::HasText(response.user_id)) LoginWithFacebookId(response.user_id);
}

void LoginToFBButton::OnAppleLoginComplete(const IAppleSignInProvider::SignInResponse& response) {
  log::Info("Cancelled: {}, UserId: {}, Error: {}", response.cancelled ? "True" : "False", maskedValue,
            response.error);
  if (response.isError()) log::Info("ERROR: {}", response.error);
  if (NXUtil::HasText(response.user_id)) LoginWithAppleId(response.user_id);
}

void LoginToFBButton::LoginWithFacebookId(const std::string& userId) {
  if (auto* screen = NavigationManager::Find<SyncGameScreen>()) screen->LoginToFacebook(userId);
}

void LoginToFBButton::LoginWithAppleId(const std::string& userId) {
  if (auto* screen = NavigationManager::Find<SyncGameScreen>()) screen->LoginToApple(userId);
}

}  // namespace rivetta
