/*
 * Shows entries as pooled rows and keeps selectedIndex and the row colours in agreement. A click
 * travels from the row's button through its onClick to Callback_OnItemClick, which subclasses may
 * extend, and ends in TintRows.
 */
#include "editor/lists/SelectableList.h"

#include "app/helpers/NX.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

namespace rivetta::NXMatch3 {

void OpenListDialogItem::Init(const ListItem& shownItem, OnClick onRowClick) {
  item = shownItem;
  onClick = std::move(onRowClick);
  NXUtil::ChangeText(label, item.text);
  NXUtil::SetSprite(spriteImage, item.sprite ? item.sprite : defaultSprite);
}

void OpenListDialogItem::SetSelected(bool selected) {
  NXUtil::SetColor(bckImage, selected ? Color{0, 1, 0, 1} : colors::white);
}

void OpenListDialogItem::ButtonCallback_OnClick() { Call(onClick, *this); }

void SelectableList::ShowRows(std::vector<ListItem>& items) {
  itemsPool.ShowColumn<OpenListDialogItem>(items.size(), [&](OpenListDialogItem& row, int index) {
    // Numbered in the caller's vector before the row copies the entry, since clicks and tinting
    // both compare row.item.index.
    items[index].index = index;
    row.Init(items[index], [this](OpenListDialogItem& clicked) { Callback_OnItemClick(clicked); });
  });
  TintRows();
  // A selectedIndex such as -1 is allowed and leaves the scroll position as it is.
  if (NX::IsIndexValid(selectedIndex, items))
    NX::CenterVertical(scrollrect, itemsPool.usedObjects[selectedIndex]);
}

void SelectableList::Callback_OnItemClick(OpenListDialogItem& row) {
  selectedIndex = row.item.index;
  TintRows();
}

void SelectableList::TintRows() {
  for (GameObject* object : itemsPool.usedObjects) {
    auto& row = *object->GetComponent<OpenListDialogItem>();
    row.SetSelected(row.item.index == selectedIndex);
  }
}

}  // namespace rivetta::NXMatch3
