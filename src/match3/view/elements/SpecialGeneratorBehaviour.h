// A row of icons, centred on the cell, of the chips that a special generator makes.
#pragma once

#include <string_view>

#include "app/helpers/ComponentPool.h"
#include "engine/scene/Component.h"

namespace rivetta::NXMatch3 {

struct GeneratorSlotSettings;

class SpecialGeneratorBehaviour final : public Component {
 public:
  ComponentPool pool;
  float availableSize = 0.9f;  // the width of the row, in cells

  // A chip without a display entry is logged, and leaves a gap.
  void Init(const GeneratorSlotSettings& generatorSlotSettings);

 private:
  void AddIcon(std::string_view spriteName, float x, float width);
};

}  // namespace rivetta::NXMatch3
