/*
 * Lends out border renderers and copies the template when none is waiting. Next shows a renderer
 * and ReturnRenderer hides it, so those that wait in the list are out of sight.
 */
#include "match3/view/layers/SlotsRendererPool.h"

#include <algorithm>

#include "app/helpers/NXUtil.h"
#include "match3/view/tiles/TilesBorderRenderer.h"

namespace rivetta::NXMatch3 {

TilesBorderRenderer& SlotsRendererPool::Next() {
  TilesBorderRenderer* renderer = nullptr;
  if (!availableBorderRenderers.empty()) {
    renderer = availableBorderRenderers.back();
    availableBorderRenderers.pop_back();
  }
  // Covers both an empty list and a waiting handle that gives null.
  if (!renderer) renderer = &CreateFromTemplate();
  NXUtil::Show(renderer);
  return *renderer;
}

void SlotsRendererPool::ReturnRenderer(TilesBorderRenderer* renderer) {
  // A renderer listed twice would be lent to two borrowers at once, so a second return is ignored.
  if (!renderer ||
      std::ranges::count(availableBorderRenderers, renderer, &Handle<TilesBorderRenderer>::get) > 0) {
    return;
  }
  NXUtil::Hide(renderer);
  availableBorderRenderers.emplace_back(renderer);
}

TilesBorderRenderer& SlotsRendererPool::CreateFromTemplate() const {
  GameObject& copy = templateObject->Instantiate(parent);
  if (resetScale) copy.SetLocalScale(Vec3{1});
  if (resetPosition) copy.SetLocalPosition(Vec3{0});
  return *copy.GetComponent<TilesBorderRenderer>();
}

}  // namespace rivetta::NXMatch3
