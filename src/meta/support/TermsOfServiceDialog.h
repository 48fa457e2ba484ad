// Asks the player to accept the terms of use and the privacy policy, and can open both in the browser. It
// only reports the answer: saving it and closing the dialog are the caller's.
#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace rivetta {

class TermsOfServiceDialog : public Component {
 public:
  // The callback gets true for accepted.
  void Show(std::function<void(bool)> onAnswer);

  void ButtonCallback_OnOK();
  void ButtonCallback_OnCancel();
  void ButtonCallback_OnTermsOfService();
  void ButtonCallback_OnPrivacyPolicy();

 private:
  std::function<void(bool)> onComplete;
};

}  // namespace rivetta
