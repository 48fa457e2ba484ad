/*
 * Keeps a clamped count while the dialog is open and hands it to the caller's callback on exit.
 */
#include "editor/dialogs/CountChangeDialog.h"

#include "app/helpers/NXUtil.h"

namespace rivetta::NXMatch3 {

void CountChangeDialog::Show(InitArgs args) {
  initArgs = std::move(args);
  // Needs the new arguments in place, since their limits clamp the count: 7 with the default
  // limits becomes 5.
  SetCurrentCount(initArgs.count);
  NXUtil::ChangeText(titleLabel, initArgs.title);
  dialogContainer->SetPosition(initArgs.worldPositionToAttachTo);
  NavigationManager::instance()->Push(this, true);
}

void CountChangeDialog::SetCurrentCount(int count) {
  currentCount = Clamp(count, initArgs.min, initArgs.max);
  NXUtil::ChangeText(countLabel, currentCount);
}

void CountChangeDialog::ButtonCallback_OnExit() {
  // Popped before the callback, so that a screen opened by the callback is not the one removed.
  NavigationManager::instance()->Pop();
  Call(initArgs.onComplete, currentCount);
}

}  // namespace rivetta::NXMatch3
