// A drill-down: each column lists the children of the entry that is chosen in the one to its left. It reopens
// on the last path, and never pops itself.
#pragma once

#include "app/navigation/NavigationManager.h"
#include "editor/lists/SelectableList.h"

namespace rivetta::NXMatch3 {

// One column.
class DialogList : public SelectableList {
 public:
  using OnSelectionChange = std::function<void(DialogList&)>;

  std::vector<ListItem> list;
  int dialogIndex = 0;

  void Init(std::vector<ListItem> items, int position, int selection, OnSelectionChange onChange);

  // Reports the tinted row too: a new column tints its first row before that is part of the path.
  void Callback_OnItemClick(OpenListDialogItem& row) override;

 private:
  OnSelectionChange onSelectionChange;
};

class OpenMultipleListDialog : public Component {
 public:
  struct InitArguments {
    std::vector<ListItem> items;
    std::function<void(OpenMultipleListDialog&, bool)> onComplete;
  };

  UIElementPool itemsPool;
  IndexPath selectedIndexesList;

  static OpenMultipleListDialog* instance() { return NavigationManager::Find<OpenMultipleListDialog>(); }

  void Show(InitArguments arguments);
  void Init();
  void OnSelectionChange(DialogList& column);

  // The entry at the end of the path; an empty one when the path leads nowhere.
  ListItem lastListSelectedItem() const;

  void ButtonCallback_OnOk() { Call(initArguments.onComplete, *this, true); }
  void ButtonCallback_OnCancel() { Call(initArguments.onComplete, *this, false); }

 private:
  DialogList& AddColumn(std::vector<ListItem> items, int position);

  InitArguments initArguments;
};

}  // namespace rivetta::NXMatch3
