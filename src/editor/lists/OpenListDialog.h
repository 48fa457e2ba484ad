// A choice of one entry from a list. With a callback the caller pops the dialog; without, it pops itself.
#pragma once

#include "app/navigation/NavigationManager.h"
#include "editor/lists/SelectableList.h"

namespace rivetta::NXMatch3 {

class OpenListDialog : public SelectableList {
 public:
  struct DialogResult {
    bool success;
    OpenListDialog& dialog;
  };

  struct InitParams {
    int selectedIndex = 0;
    std::vector<ListItem> items;
    std::function<void(DialogResult)> onDone;
    std::string okLabel = "Ok";
  };

  Handle<Label> okButtonLabel;
  InitParams initParams;

  static OpenListDialog* instance() { return NavigationManager::Find<OpenListDialog>(); }

  // Shows the list with "Select", closes it again, and hands on the index of a confirmed row.
  static void Pick(std::vector<ListItem> items, int selectedIndex, std::function<void(int)> onPicked);

  void Show(InitParams params);
  void Init(InitParams params);
  void ButtonCallback_OnSuccess() { Finish(true); }
  void ButtonCallback_OnBack() { Finish(false); }

 private:
  void Finish(bool success);
};

}  // namespace rivetta::NXMatch3
