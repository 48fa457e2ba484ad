// The picture of a buried element: the image for its size, laid on its side when it is horizontal.
#pragma once

#include <vector>

#include "match3/model/IntVector2.h"
#include "match3/view/SlotComponentBehavoiour.h"

namespace rivetta::NXMatch3 {

struct BurriedElement;

class BurriedElementBehaviour final : public SlotComponentBehavoiour {
 public:
  struct ElementDescriptor {
    IntVector2 size;
    Handle<GameObject> image;
  };

  std::vector<ElementDescriptor> elements;
  Handle<GameObject> rotationTransform;

  void Init(const BurriedElement& element);
  void RemoveFromGame() override;
};

}  // namespace rivetta::NXMatch3
