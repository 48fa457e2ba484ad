// The pool behind the editor's cells and rows, which redraws a whole list in one call.
#pragma once

#include "app/helpers/ComponentPool.h"
#include "app/helpers/NXUtil.h"
#include "engine/scene/RectTransform.h"

namespace rivetta::NXMatch3 {

struct UIElementPool : ComponentPool {
  void Init() { NXUtil::Hide(templateObject); }
  void HideNotActive() { HideNotUsed(); }

  void Clear(bool hideNotActive = false) {
    ComponentPool::Clear();
    if (hideNotActive) HideNotUsed();
  }

  void DestroyObjectsFromPool() {
    Clear();
    for (GameObject* object : std::exchange(notUsedObjects, {})) Destroy(object);
  }

  // Gives the pool a new template under `owner`, where its copies go too.
  void SetTemplate(GameObject& owner, std::string name, GameObject::Builder build) {
    parent = owner;
    templateObject = owner.AddTemplate(std::move(name), std::move(build));
  }

  // One widget for each item, set up by init(widget, item).
  template <class Widget>
  void ShowEach(auto&& items, const auto& init) {
    Clear();
    for (auto&& item : items) init(*Next<Widget>(true), item);
    HideNotUsed();
  }

  // Rows from the top down, set up by init(row, index). The parent becomes as high as they are, with
  // `footerHeight` left free beneath them.
  template <class Row>
  void ShowColumn(std::size_t count, const auto& init, float footerHeight = 0) {
    RectTransform& column = parent->rect();
    const float height = templateHeight() * static_cast<float>(count) + footerHeight;
    column.SetSize({column.size().x, height});
    ShowEach<Row>(std::views::iota(0, static_cast<int>(count)), [&](Row& row, int index) {
      row.gameObject().rect().SetAnchoredPosition(
          {0, height / 2 - templateHeight() * (static_cast<float>(index) + 0.5f)});
      init(row, index);
    });
  }
};

}  // namespace rivetta::NXMatch3
