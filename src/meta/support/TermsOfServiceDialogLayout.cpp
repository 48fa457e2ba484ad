/*
 * Builds the terms dialog inside a given layer and connects its buttons. The content holds a
 * picture, the text and a strip with two links, and the frame's button area holds the two answers.
 */
#include "meta/support/TermsOfServiceDialogLayout.h"

#include "app/theme/Theme.h"
#include "meta/support/TermsOfServiceDialog.h"

namespace rivetta {

using namespace theme;

void LayOutTermsOfServiceDialog(GameObject& layer) {
  // Added before the buttons, because each of them connects to this component.
  auto& dialog = layer.AddComponent<TermsOfServiceDialog>();
  const DialogParts frame = DialogFrame(layer, "Welcome!", {700, 400});
  Picture(frame.content, "Picture", "ui/icons/tasks", TopLeft({136, 136}, {10, 8}));
  // The margins keep the text clear of its neighbours: the picture ends at 10 + 136 = 146, short
  // of 165, and the link strip is 66 high, short of 78.
  Text(frame.content, "Text",
       "Before we open the workshop, please read and accept our Terms of Use and Privacy Policy.",
       Aligned(Body(26), TextAlign::Left), Fill(165, 78, 10, 0));

  GameObject& links = Panel(frame.content, "Links", Surface::Inset, BottomStrip(66)).gameObject();
  // With a width of 240 and centres at -135 and 135, the links end at -15 and begin at 15, which
  // leaves a gap of 30.
  LinkButton(links, "Terms", "Terms of Use", Center({240, 52}, {-135, 0}))
      .onClick.Connect(dialog, &TermsOfServiceDialog::ButtonCallback_OnTermsOfService);
  LinkButton(links, "Privacy", "Privacy Policy", Center({240, 52}, {135, 0}))
      .onClick.Connect(dialog, &TermsOfServiceDialog::ButtonCallback_OnPrivacyPolicy);

  TextButton(frame.buttons, "Decline", "Decline", Tint::Coral, Center(buttonSize))
      .onClick.Connect(dialog, &TermsOfServiceDialog::ButtonCallback_OnCancel);
  TextButton(frame.buttons, "Accept", "Accept", Tint::Green, Center(buttonSize))
      .onClick.Connect(dialog, &TermsOfServiceDialog::ButtonCallback_OnOK);
}

}  // namespace rivetta
