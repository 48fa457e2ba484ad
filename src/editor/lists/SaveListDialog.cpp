/*
 * Fills a name field and a list of names from one set of parameters and keeps the two in step.
 * Init looks for the row whose text equals the given name, and a click on another row copies that
 * row's text into the field.
 */
#include "editor/lists/SaveListDialog.h"

#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"

namespace rivetta::NXMatch3 {

void SaveListDialog::Show(InitParams params) {
  Init(std::move(params));
  NavigationManager::instance()->Push(this);
  inputField->Focus();
}

void SaveListDialog::Init(InitParams params) {
  initParams = std::move(params);
  inputField->SetText(initParams.inputText);
  NXUtil::ChangeText(okButtonLabel, initParams.okLabel);
  // With -1 no row is tinted or scrolled to. Of several equal texts the last one wins.
  selectedIndex = -1;
  for (int i = 0; i < std::ssize(initParams.items); ++i) {
    if (initParams.items[i].text == initParams.inputText) selectedIndex = i;
  }
  ShowRows(initParams.items);
}

const std::string& SaveListDialog::text() const { return inputField->text(); }

void SaveListDialog::Callback_OnItemClick(OpenListDialogItem& row) {
  // A click on the selected row leaves the text typed since then alone.
  if (row.item.index == selectedIndex) return;
  SelectableList::Callback_OnItemClick(row);
  inputField->SetText(row.item.text);
}

void SaveListDialog::Finish(bool success) {
  if (!initParams.onDone) return NavigationManager::instance()->Pop();
  Call(initParams.onDone, DialogResult{success, *this});
}

}  // namespace rivetta::NXMatch3
