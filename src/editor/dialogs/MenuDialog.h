// A cascading menu. An entry with sub-entries opens a further panel beside its own; any other runs its action
// and closes the menu. The path of open panels stays readable afterwards, to reopen at the same place.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/navigation/NavigationManager.h"
#include "editor/lists/SelectableList.h"

namespace rivetta::NXMatch3 {

class MenuDialog;
class MenuPanel;

struct PanelMenuItem {
  std::string text;
  bool hasCheck = false;
  SpritePtr sprite;
  std::function<void(const PanelMenuItem&)> onClick;
  std::vector<PanelMenuItem> subitems;

  bool isSubmenu() const { return !subitems.empty(); }
};

class MenuPanelItem : public Component {
 public:
  Handle<Image> spriteImage;
  Handle<Label> label;
  Handle<GameObject> submenuArrow, check;
  PanelMenuItem item;
  int index = 0;

  void Init(const PanelMenuItem& shownItem, int position, MenuPanel& owner);
  void ButtonCallback_OnClick();

 private:
  Handle<MenuPanel> panel;
};

class MenuPanel : public Component {
 public:
  UIElementPool itemsPool;
  std::vector<PanelMenuItem> list;

  void Init(std::vector<PanelMenuItem> items, int depth, MenuDialog& owner);
  float totalHeight() const { return itemsPool.templateHeight() * static_cast<float>(list.size()); }
  // Where the sub-panel of a row hangs from.
  Vec3 LocalPositionForIndex(int index) const;
  void Callback_OnItemClicked(MenuPanelItem& row);

 private:
  int menuIndex = 0;
  Handle<MenuDialog> dialog;
};

class MenuDialog : public Component {
 public:
  struct InitParams {
    std::vector<PanelMenuItem> items;
    std::function<void(bool)> onDone;  // false when the menu was left without a choice
    Vec3 position{0};
    IndexPath selectedIndexesList;
  };

  Handle<GameObject> selectedSlot;  // marks the position
  UIElementPool menuPanelPool;
  IndexPath selectedIndexesList;

  static MenuDialog* instance() { return NavigationManager::Find<MenuDialog>(); }

  void Show(InitParams params);
  void SelectIndex(int menuIndex, int subitemIndex);
  void Callback_InvokeMenuItem(MenuPanelItem& row);
  void ButtonCallback_OnExit() { Exit(false); }
  void Exit(bool isButtonPressed);

 private:
  void Init();
  void KeepPanelsInView();

  InitParams initParams;
};

}  // namespace rivetta::NXMatch3
