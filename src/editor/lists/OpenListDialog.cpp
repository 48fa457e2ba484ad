/*
 * Shows one list and reports how it was left. Both buttons end in Finish, which passes the dialog
 * itself to the callback, so the choice is read from its selectedIndex.
 */
#include "editor/lists/OpenListDialog.h"

#include "app/helpers/NX.h"
#include "engine/ui/Label.h"

namespace rivetta::NXMatch3 {

void OpenListDialog::Pick(std::vector<ListItem> items, int selectedIndex, std::function<void(int)> onPicked) {
  const auto onDone = [onPicked](DialogResult result) {
    // Popped first, so that onPicked can open another dialog. Confirming with no valid row
    // selected calls nothing.
    NavigationManager::instance()->Pop();
    const int index = result.dialog.selectedIndex;
    if (result.success && NX::IsIndexValid(index, result.dialog.initParams.items)) onPicked(index);
  };
  instance()->Show({selectedIndex, std::move(items), onDone, "Select"});
}

void OpenListDialog::Show(InitParams params) {
  Init(std::move(params));
  NavigationManager::instance()->Push(this);
}

void OpenListDialog::Init(InitParams params) {
  initParams = std::move(params);
  selectedIndex = initParams.selectedIndex;
  NXUtil::ChangeText(okButtonLabel, initParams.okLabel);
  ShowRows(initParams.items);
}

void OpenListDialog::Finish(bool success) {
  if (!initParams.onDone) return NavigationManager::instance()->Pop();
  Call(initParams.onDone, DialogResult{success, *this});
}

}  // namespace rivetta::NXMatch3
