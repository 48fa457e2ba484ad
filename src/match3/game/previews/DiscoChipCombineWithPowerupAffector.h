// A disco ball held against another powerup. This preview does more than show: each chip that a bolt
// reaches really becomes such a powerup, so the move cannot be made until all have, and it hands the
// move an action that sets them all off.
#pragma once

#include <memory>
#include <vector>

#include "match3/game/previews/DiscoAffectorBase.h"

namespace rivetta::NXMatch3 {

class BoardAction;

class DiscoChipCombineWithPowerupAffector : public DiscoAffectorBase {
 public:
  void Init(Slot* origin, Slot* powerupSlot, ChipType powerupType, Match3Game& level,
            const std::vector<Slot*>& slots);

  bool canFinish() const override;
  void AddToInputAffectorExport(InputAffectorExport& affectorExport) override;

 private:
  void OnBoltArrived(std::size_t index) override;
  bool ShouldReplace(const BoltSlot& target) const;
  void ReplaceChipWithPowerup(Slot& slot);

  ChipType bombType = ChipType::Unknown;
  std::vector<std::shared_ptr<BoardAction>> creations;
};

}  // namespace rivetta::NXMatch3
