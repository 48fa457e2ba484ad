// What the editor's list dialogs share: entries, their rows, and a scrolling list in which one is selected.
#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "editor/widgets/UIElementPool.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace rivetta {
class Image;
class Label;
class ScrollView;
}  // namespace rivetta

namespace rivetta::NXMatch3 {

struct ListItem {
  using SublistDelegate = std::function<std::vector<ListItem>(const ListItem&)>;

  SpritePtr sprite;
  std::string text;
  int index = 0;  // written by the list that shows it
  std::any payload;
  SublistDelegate sublistDelegate;  // lets the entry open as a column
};

class OpenListDialogItem : public Component {
 public:
  using OnClick = std::function<void(OpenListDialogItem&)>;

  Handle<Label> label;
  Handle<Image> spriteImage, bckImage;
  SpritePtr defaultSprite;
  ListItem item;

  void Init(const ListItem& shownItem, OnClick onRowClick);
  void SetSelected(bool selected);
  void ButtonCallback_OnClick();

 private:
  OnClick onClick;
};

class SelectableList : public Component {
 public:
  UIElementPool itemsPool;
  Handle<ScrollView> scrollrect;
  int selectedIndex = 0;  // may name no row

  virtual void Callback_OnItemClick(OpenListDialogItem& row);

 protected:
  // Numbers the entries, shows them, and scrolls to the selected one.
  void ShowRows(std::vector<ListItem>& items);

 private:
  void TintRows();
};

// A choice of one row in each of several nested lists, outermost first.
using IndexPath = std::vector<int>;

// Makes `index` the choice at that depth, and forgets the deeper ones.
inline void Choose(IndexPath& path, int depth, int index) {
  path.resize(depth + 1);
  path.back() = index;
}

}  // namespace rivetta::NXMatch3
