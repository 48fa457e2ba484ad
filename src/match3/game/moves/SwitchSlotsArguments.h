// A request to swap two cells, with whatever its preview has already done.
#pragma once

#include <memory>

#include "match3/game/moves/InputAffectorExport.h"
#include "match3/model/IntVector2.h"

namespace rivetta::NXMatch3 {

struct SwitchSlotsArguments {
  bool hasBolts() const { return !bolts.empty(); }

  // Made on first use. Copies of the arguments taken from then on share it.
  const std::shared_ptr<InputAffectorExport>& affectorExport() {
    if (!affectorExport_) affectorExport_ = std::make_shared<InputAffectorExport>();
    return affectorExport_;
  }

  void Clear() {
    if (affectorExport_) affectorExport_->Clear();
  }

  IntVector2 pos1{};
  IntVector2 pos2{};
  bool instant = false;
  Bolts bolts{};
  float affectorDuration = 0;
  bool isAlreadySwitched = false;
  std::shared_ptr<InputAffectorExport> affectorExport_{};
};

}  // namespace rivetta::NXMatch3
