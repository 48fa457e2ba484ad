/*
 * Shows the panel, sets its text and triggers the animation, whose end hides the panel again
 * through the handle that `Init` stored.
 */
#include "app/dialogs/ScreenMessagePanel.h"

#include "app/helpers/NXUtil.h"
#include "engine/animation/Animator.h"

namespace rivetta {

void ScreenMessage::Init(ScreenMessagePanel& owningPanel, std::string_view message) {
  panel = owningPanel;
  NXUtil::ChangeText(text, message);
}

void ScreenMessage::Play() {
  if (animator) animator->SetTrigger("Play");
}

void ScreenMessage::OnAnimationEnd() { NXUtil::Hide(panel); }

void ScreenMessagePanel::Play(std::string_view text) {
  NXUtil::Show(this);
  if (!message) return;
  message->Init(*this, text);
  message->Play();
}

}  // namespace rivetta
