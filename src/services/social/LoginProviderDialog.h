// Asks which account to log in with. Closing it is the callback's job.
#pragma once

#include <functional>

#include "app/navigation/UILayer.h"

namespace rivetta {

// Turns each button, and going back, into one LoginResponse that Answer passes to the callback
// given to Show. Going back counts as cancelling.
class LoginProviderDialog : public UILayer {
 public:
  enum class LoginProvider { FacebookLogin, AppleLogin };

  struct LoginResponse {
    bool isCancelled = false;
    // Has a meaning only when `isCancelled` is false. A cancelled answer carries FacebookLogin
    // too, so look at the flag first.
    LoginProvider loginProvider = LoginProvider::FacebookLogin;
  };

  void Show(std::function<void(LoginResponse)> onChoice);

  void ButtonCallback_OnFacebookLogin() { Answer({false, LoginProvider::FacebookLogin}); }
  void ButtonCallback_OnAppleLogin() { Answer({false, LoginProvider::AppleLogin}); }
  void ButtonCallback_OnCancel() { Answer({true, LoginProvider::FacebookLogin}); }
  void OnGoBack(NavigationManager&) override { ButtonCallback_OnCancel(); }

 private:
  void Answer(LoginResponse response);

  std::function<void(LoginResponse)> onComplete;
};

void LayOutLoginProviderDialog(GameObject& layer);

}  // namespace rivetta
