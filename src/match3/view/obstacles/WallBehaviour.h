// A wall on one edge of the cell at whose centre the view stands.
#pragma once

#include "engine/scene/Component.h"
#include "match3/model/IntVector2.h"

namespace rivetta::NXMatch3 {

class WallBehaviour final : public Component {
 public:
  Handle<GameObject> wallVertical;
  Handle<GameObject> wallHorizontal;

  void Init(IntVector2 direction);
};

}  // namespace rivetta::NXMatch3
