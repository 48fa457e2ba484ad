// Asks for a name, typed or taken from a list of those in use. With a callback the caller pops the dialog;
// without, it pops itself.
#pragma once

#include "app/navigation/NavigationManager.h"
#include "editor/lists/SelectableList.h"

namespace rivetta {
class TextField;
}

namespace rivetta::NXMatch3 {

class SaveListDialog : public SelectableList {
 public:
  struct DialogResult {
    bool success;
    SaveListDialog& dialog;
  };

  struct InitParams {
    std::vector<ListItem> items;
    std::function<void(DialogResult)> onDone;
    std::string okLabel = "Ok";
    std::string inputText;
  };

  Handle<Label> okButtonLabel;
  Handle<TextField> inputField;
  InitParams initParams;

  static SaveListDialog* instance() { return NavigationManager::Find<SaveListDialog>(); }

  void Show(InitParams params);
  void Init(InitParams params);
  const std::string& text() const;

  void Callback_OnItemClick(OpenListDialogItem& row) override;
  void ButtonCallback_OnSuccess() { Finish(true); }
  void ButtonCallback_OnBack() { Finish(false); }

 private:
  void Finish(bool success);
};

}  // namespace rivetta::NXMatch3
