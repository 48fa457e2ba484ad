// Starts a social login, and hands the account's id to the sync screen. It offers a choice of provider only
// where there is one.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "services/social/NXAppleSignIn.h"
#include "services/social/NXFacebook.h"

namespace rivetta {

class LoginToFBButton : public Component {
 public:
  void ButtonCallback_OnButtonPress();

  // An answer may come long after the button has gone, so none of these needs one.
  static void LoginToFacebook();
  static void LoginToApple();
  static void OnLoginComplete(const FBLoginResponse& response);
  static void OnAppleLoginComplete(const IAppleSignInProvider::SignInResponse& response);
  static void LoginWithFacebookId(const std::string& userId);
  static void LoginWithAppleId(const std::string& userId);
};

}  // namespace rivetta
