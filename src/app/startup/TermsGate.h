// Nobody plays before accepting the terms of service. Every scene that checks does so through this.
#pragma once

#include "engine/core/Signal.h"

namespace rivetta {

class NavigationManager;

namespace TermsGate {

bool isAccepted();

// Shows the stack's terms dialog. Declining quits the application; accepting is saved, closes the dialog and
// calls `onAccepted`.
void Ask(NavigationManager& nav, Action onAccepted);

}  // namespace TermsGate
}  // namespace rivetta
