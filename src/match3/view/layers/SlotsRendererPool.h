// Copies of one outline, lent out for hints. The last one returned is the first to be lent again.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace rivetta::NXMatch3 {

class TilesBorderRenderer;

class SlotsRendererPool : public Component {
 public:
  // Shown, and still drawing what its last user gave it.
  TilesBorderRenderer& Next();
  // Hides it. Null, and one that is already back, are ignored.
  void ReturnRenderer(TilesBorderRenderer* renderer);

  Handle<GameObject> parent;
  Handle<GameObject> templateObject;
  bool resetScale = true;
  bool resetPosition = true;

 private:
  TilesBorderRenderer& CreateFromTemplate() const;

  std::vector<Handle<TilesBorderRenderer>> availableBorderRenderers;
};

}  // namespace rivetta::NXMatch3
