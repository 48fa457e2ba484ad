// The swap that set a destruction off, and what its preview handed over.
#pragma once

#include <memory>

#include "match3/game/moves/InputAffectorExport.h"
#include "match3/model/IntVector2.h"

namespace rivetta::NXMatch3 {

struct SwapParams {
  // Made on first use.
  const std::shared_ptr<InputAffectorExport>& affectorExport() {
    if (!affectorExport_) affectorExport_ = std::make_shared<InputAffectorExport>();
    return affectorExport_;
  }

  IntVector2 startPosition{};
  IntVector2 swipeToPosition{};
  std::shared_ptr<InputAffectorExport> affectorExport_{};
};

}  // namespace rivetta::NXMatch3
