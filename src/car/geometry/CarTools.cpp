/*
 * Walks down through single children to the object that holds the tools, then switches that
 * object's children; if it has none, nothing happens.
 */
#include "car/geometry/CarTools.h"

#include "app/helpers/NXUtil.h"

namespace rivetta {

void CarTools::SetActive(bool active) {
  const GameObject* root = &gameObject();
  while (root->childCount() == 1) root = &root->Child(0);
  for (GameObject& tool : root->children()) tool.SetActive(active);
}

void CarTools::ShowCategory(const Category& category) {
  HideAll();
  NXUtil::Show(category.visible);
}

}  // namespace rivetta
