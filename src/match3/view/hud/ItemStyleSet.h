// The colours that a button's images take in one of its states.
#pragma once

#include <vector>

#include "app/helpers/NXUtil.h"
#include "engine/core/Color.h"
#include "engine/core/Handle.h"

namespace rivetta::NXMatch3 {

struct ItemStyleSet {
  struct ItemStyle {
    Handle<Image> image;
    Color color;
  };

  void Apply() const {
    for (const auto& [image, color] : styleChanges) NXUtil::SetColor(image, color);
  }

  std::vector<ItemStyle> styleChanges;
};

}  // namespace rivetta::NXMatch3
