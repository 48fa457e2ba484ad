// The player's settings: the sound switches, the cloud-save login, rating and the legal pages. Eleven quick
// taps on the version mark the device as a tester's in the analytics, and eleven more undo that.
#pragma once

#include "app/navigation/UILayer.h"

namespace rivetta {

class Image;

class InGameSettingsScreen : public UILayer {
 public:
  Handle<Image> testerImage;
  int tries = 10;
  float waitSeconds = 1;

  // Hides the screen beneath, which therefore starts afresh after a login or a reset.
  void Show();

  void ButtonCallback_OnExit();
  void ButtonCallback_OnRate();
  void ButtonCallback_OnTermsOfService();
  void ButtonCallback_PrivacyPolicy();
  void ButtonCallback_OnTesterClick();

 private:
  void OnEnable() override;
  void RefreshTesterImage();

  float lastClickTime = 0;
  int clicks = 0;
};

// In developer mode it also has the button that opens the `SettingsScreen`.
void LayOutInGameSettingsScreen(GameObject& layer);

}  // namespace rivetta
