/*
 * Browses a tree of entries as columns, one for each level. As in the menu dialog, a path of
 * indexes is the state: a click updates the path, and Init then builds the columns again from the
 * first one on. The children of an entry come from its sublistDelegate and are asked for again on
 * each rebuild.
 */
#include "editor/lists/OpenMultipleListDialog.h"

#include "app/helpers/NX.h"

namespace rivetta::NXMatch3 {
namespace {

std::vector<ListItem> ChildrenOf(const ListItem& item) {
  return item.sublistDelegate ? item.sublistDelegate(item) : std::vector<ListItem>{};
}

}  // namespace

void DialogList::Init(std::vector<ListItem> items, int position, int selection, OnSelectionChange onChange) {
  NXUtil::Show(this);
  list = std::move(items);
  dialogIndex = position;
  selectedIndex = selection;
  onSelectionChange = std::move(onChange);
  ShowRows(list);
}

void DialogList::Callback_OnItemClick(OpenListDialogItem& row) {
  // The base class handles the click first, so that the callback reads the column's selectedIndex
  // after it. The callback then initialises the columns anew, this one included.
  SelectableList::Callback_OnItemClick(row);
  Call(onSelectionChange, *this);
}

void OpenMultipleListDialog::Show(InitArguments arguments) {
  initArguments = std::move(arguments);
  Init();
  NavigationManager::instance()->Push(this, true);
}

void OpenMultipleListDialog::Init() {
  itemsPool.Clear();
  const DialogList* column = &AddColumn(initArguments.items, 0);
  for (int depth = 0; depth < std::ssize(selectedIndexesList); ++depth) {
    const int choice = selectedIndexesList[depth];
    if (!NX::IsIndexValid(choice, column->list)) {
      selectedIndexesList.clear();
      break;
    }
    std::vector<ListItem> children = ChildrenOf(column->list[choice]);
    // A chosen entry without children ends the columns, but the path keeps it as the final choice.
    if (children.empty()) break;
    column = &AddColumn(std::move(children), depth + 1);
  }
  itemsPool.HideNotUsed();
}

DialogList& OpenMultipleListDialog::AddColumn(std::vector<ListItem> items, int position) {
  DialogList& column = *itemsPool.Next<DialogList>();
  column.Init(std::move(items), position, NX::Get(selectedIndexesList, position),
              std::bind_front(&OpenMultipleListDialog::OnSelectionChange, this));
  // The centre of the column, from the parent's left edge. Column 1 of width 420 is at 630, which
  // in a parent 840 wide is 210 right of its centre.
  const float fromLeft = itemsPool.templateWidth() * (static_cast<float>(position) + 0.5f);
  column.gameObject().rect().SetAnchoredPosition({fromLeft - itemsPool.parent->rect().size().x / 2, 0});
  return column;
}

void OpenMultipleListDialog::OnSelectionChange(DialogList& column) {
  Choose(selectedIndexesList, column.dialogIndex, column.selectedIndex);
  Init();
}

ListItem OpenMultipleListDialog::lastListSelectedItem() const {
  ListItem item;
  std::vector<ListItem> list = initArguments.items;
  for (const int choice : selectedIndexesList) {
    // A copy, since the next line replaces the list it came from. An empty path answers a default
    // ListItem.
    item = NX::Get(list, choice);
    list = ChildrenOf(item);
  }
  return item;
}

}  // namespace rivetta::NXMatch3
