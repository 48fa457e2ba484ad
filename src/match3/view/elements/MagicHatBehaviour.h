// A magic hat: the look of what it carries, how many are left, and the figure that rises out of it.
#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "match3/model/ChipType.h"
#include "match3/view/SlotComponentBehavoiour.h"

namespace rivetta {
class TextRenderer;
}  // namespace rivetta

namespace rivetta::NXMatch3 {

class MagicHatBehaviour final : public SlotComponentBehavoiour {
 public:
  struct ChipTypeLook {
    ChipType chipType = ChipType::MagicHat;
    std::vector<Handle<GameObject>> widgetsToShow;
  };

  Handle<GameObject> bunnyTransform;
  Handle<TextRenderer> text;
  Handle<GameObject> nonCountObject;
  std::vector<ChipTypeLook> chipLooks;

  void Init(ChipType chipType);
  void SetCountActive(bool active);
  void SetCount(int count);

  Vec3 bunnyScale() const;
  Vec3 bunnyOffset() const;
  void SetBunnyScale(Vec3 scale);
  void SetBunnyOffset(Vec3 offset);
};

}  // namespace rivetta::NXMatch3
