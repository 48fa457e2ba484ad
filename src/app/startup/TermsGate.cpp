/*
 * Keeps the player's consent in the stored settings and asks for it through a dialog, whose answer
 * arrives later in a callback.
 */
#include "app/startup/TermsGate.h"

#include <utility>

#include "app/Application.h"
#include "app/navigation/NavigationManager.h"
#include "engine/core/Log.h"
#include "meta/support/TermsOfServiceDialog.h"
#include "services/storage/NXPlayerSettings.h"

namespace rivetta {

bool TermsGate::isAccepted() { return NXPlayerSettings::instance().model.acceptedTermsOfService; }

void TermsGate::Ask(NavigationManager& nav, Action onAccepted) {
  auto* dialog = nav.GetObject<TermsOfServiceDialog>();
  // Without a dialog `onAccepted` is never called, so the caller does not go on.
  if (!dialog) return log::Error("{} has no terms dialog registered", nav.gameObject().path());

  // `nav` is held by reference and has to outlive the dialog's answer.
  dialog->Show([&nav, onAccepted = std::move(onAccepted)](bool accepted) {
    if (!accepted) return Application::current().Quit();
    NXPlayerSettings& player = NXPlayerSettings::instance();
    player.model.acceptedTermsOfService = true;
    player.Save();
    // The dialog is off the stack before `onAccepted` runs, so the callback may change screens
    // itself.
    nav.Pop();
    Call(onAccepted);
  });
}

}  // namespace rivetta
