/*
 * Shows a cascading menu whose whole state is selectedIndexesList, the path of chosen rows from
 * the first panel inwards. A click goes from the row to its panel, which knows its depth, and on
 * to the dialog. An entry with sub-entries changes the path and Init lays out all panels again
 * from it; any other runs its action and closes the menu.
 */
#include "editor/dialogs/MenuDialog.h"

#include <algorithm>

#include "app/helpers/NX.h"
#include "engine/ui/Image.h"

namespace rivetta::NXMatch3 {

void MenuPanelItem::Init(const PanelMenuItem& shownItem, int position, MenuPanel& owner) {
  item = shownItem;
  index = position;
  panel = owner;
  NXUtil::SetActive(spriteImage, item.sprite != nullptr);
  NXUtil::SetSprite(spriteImage, item.sprite);
  NXUtil::SetActive(submenuArrow, item.isSubmenu());
  NXUtil::SetActive(check, item.hasCheck);
  NXUtil::ChangeText(label, item.text);
}

void MenuPanelItem::ButtonCallback_OnClick() { panel->Callback_OnItemClicked(*this); }

void MenuPanel::Init(std::vector<PanelMenuItem> items, int depth, MenuDialog& owner) {
  // Set before the rows are shown, since the rows and totalHeight both read it.
  list = std::move(items);
  menuIndex = depth;
  dialog = owner;
  NXUtil::Show(this);
  itemsPool.ShowColumn<MenuPanelItem>(
      list.size(), [this](MenuPanelItem& row, int index) { row.Init(list[index], index, *this); });
}

Vec3 MenuPanel::LocalPositionForIndex(int index) const {
  // The row's centre, measured from the panel's centre. In a panel of 5 rows of 46, row 1 is 115 -
  // 1.5 * 46 = 46 above it.
  const float fromTop = itemsPool.templateHeight() * (static_cast<float>(index) + 0.5f);
  return {itemsPool.parent->rect().size().x, totalHeight() / 2 - fromTop, 0};
}

void MenuPanel::Callback_OnItemClicked(MenuPanelItem& row) {
  // SelectIndex ends in MenuDialog::Init, which takes the pooled panels and rows into use again,
  // so `row` may show another entry afterwards.
  row.item.isSubmenu() ? dialog->SelectIndex(menuIndex, row.index) : dialog->Callback_InvokeMenuItem(row);
}

void MenuDialog::Show(InitParams params) {
  initParams = std::move(params);
  selectedIndexesList = initParams.selectedIndexesList;
  Init();
  NavigationManager::instance()->Push(this, true);
}

void MenuDialog::Init() {
  menuPanelPool.Clear();
  selectedSlot->SetPosition(initParams.position);
  MenuPanel* panel = menuPanelPool.Next<MenuPanel>();
  panel->Init(initParams.items, 0, *this);

  for (int depth = 0; depth < std::ssize(selectedIndexesList); ++depth) {
    const int choice = selectedIndexesList[depth];
    if (!NX::IsIndexValid(choice, panel->list)) {
      selectedIndexesList.clear();
      break;
    }
    const MenuPanel& outer = *std::exchange(panel, menuPanelPool.Next<MenuPanel>());
    panel->Init(outer.list[choice].subitems, depth + 1, *this);
    // Puts the sub-panel's top level with the centre of the chosen row: one of 3 rows, 138 high,
    // has its centre 69 lower. The panel's Init must come first, as totalHeight depends on its
    // list.
    panel->gameObject().SetLocalPosition(outer.gameObject().localPosition() +
                                         outer.LocalPositionForIndex(choice) +
                                         axis::down * (panel->totalHeight() / 2));
  }
  menuPanelPool.HideNotUsed();
  KeepPanelsInView();
}

// Moves the panels, and shrinks them if it must, so that every row of a long menu can be reached.
void MenuDialog::KeepPanelsInView() {
  float top = 0, bottom = 0;
  for (GameObject* panel : menuPanelPool.usedObjects) {
    const float halfHeight = panel->GetComponent<MenuPanel>()->totalHeight() / 2;
    top = std::max(top, panel->localPosition().y + halfHeight);
    bottom = std::min(bottom, panel->localPosition().y - halfHeight);
  }
  GameObject& panels = *menuPanelPool.parent;
  const float room = panels.parent()->rect().size().y;
  // Never enlarges. With a room of 600 and panels from 115 down to -685, the scale is 600 / 800 =
  // 0.75.
  const float scale = std::min(1.0f, room / (top - bottom));
  panels.SetLocalScale(Vec3(scale));
  // At most one of the two terms is not zero, since the scaled panels are no higher than the room.
  // In the example the bottom is at -513.75, so all move up by 213.75 and fill -300 to 300.
  const float shift = std::min(0.0f, room / 2 - top * scale) + std::max(0.0f, -room / 2 - bottom * scale);
  panels.rect().SetAnchoredPosition({panels.rect().anchoredPosition().x, shift});
}

void MenuDialog::SelectIndex(int menuIndex, int subitemIndex) {
  Choose(selectedIndexesList, menuIndex, subitemIndex);
  Init();
}

void MenuDialog::Callback_InvokeMenuItem(MenuPanelItem& row) {
  // The action runs while the menu is still on the navigation stack; onDone follows after the pop.
  Call(row.item.onClick, row.item);
  Exit(true);
}

void MenuDialog::Exit(bool isButtonPressed) {
  NavigationManager::instance()->Pop();
  Call(initParams.onDone, isButtonPressed);
}

}  // namespace rivetta::NXMatch3
