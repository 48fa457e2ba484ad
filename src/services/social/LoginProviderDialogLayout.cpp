/*
 * Builds the login dialog, adding its component first because all three buttons are connected to
 * it.
 */
#include "app/theme/Theme.h"
#include "services/social/LoginProviderDialog.h"

namespace rivetta {

void LayOutLoginProviderDialog(GameObject& layer) {
  using namespace theme;
  auto& dialog = layer.AddComponent<LoginProviderDialog>();
  const DialogParts frame = DialogFrame(layer, "Log in", {680, 400}, Tint::Teal);
  KeepMoving(Picture(frame.content, "Cloud", "ui/icons/cloud", Top({130, 130})).gameObject(), Idling::Bob);
  Text(frame.content, "Text", "Choose the account that keeps your progress safe.", Body(),
       BottomStrip(84, 10));
  TextButton(frame.buttons, "Facebook", "Facebook", Tint::Teal, Center(buttonSize))
      .onClick.Connect(dialog, &LoginProviderDialog::ButtonCallback_OnFacebookLogin);
  TextButton(frame.buttons, "Apple", "Apple", Tint::Purple, Center(buttonSize))
      .onClick.Connect(dialog, &LoginProviderDialog::ButtonCallback_OnAppleLogin);
  // Closing takes the same path as going back, so the callback is told of a cancelled choice in
  // both cases and the caller is not left without an answer.
  CloseButton(frame.panel).onClick.Connect(dialog, &LoginProviderDialog::ButtonCallback_OnCancel);
}

}  // namespace rivetta
