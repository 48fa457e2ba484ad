// The scripted chips of one generator, as a column that grows upwards and ends in a free place.
#pragma once

#include <vector>

#include "editor/widgets/UIElementPool.h"
#include "engine/scene/Component.h"
#include "match3/model/level/GeneratorSetup.h"

namespace rivetta {
class Image;
}

namespace rivetta::NXMatch3 {

class LevelEditorGeneratorSetupChip : public Component {
 public:
  struct ChipDescriptor {
    ItemColor color;
    Handle<GameObject> container;
  };

  std::vector<ChipDescriptor> chips;
  Handle<GameObject> chipsContainer, emptyContainer;
  Handle<Image> colorCodeImage;  // matches the mark on the generator's cell

  // Without a chip it shows the free place.
  void Init(const GeneratorSetup::GeneratorChipSetup* chip, const GeneratorSetup& setup);
  void SetColorCode(const GeneratorSetup& setup);
};

class LevelEditorGeneratorSetup : public Component {
 public:
  UIElementPool chipsPool;

  float ChipHeight() const { return chipsPool.templateHeight(); }
  void Init(const GeneratorSetup& generatorSetup, Vec3 startPosition);
};

}  // namespace rivetta::NXMatch3
