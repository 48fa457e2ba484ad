// Lightning from a disco ball to every chip of one colour, and on from there to the obstacles beside
// them. It previews a swiped ball, and is also the picture of a ball going off.
#pragma once

#include <vector>

#include "match3/game/previews/DiscoAffectorBase.h"

namespace rivetta::NXMatch3 {

class DiscoChipAffector : public DiscoAffectorBase {
 public:
  // For the colour of the chip in `colorSlot`.
  void Init(Slot* origin, Slot* colorSlot, Match3Game& level);
  void Init(Slot* origin, Match3Game& level, const std::vector<Slot*>& slots, ItemColor itemColor);

 private:
  void OnBoltArrived(std::size_t index) override;

  // One list for each entry of `boltSlots`.
  std::vector<Bolts> neighbourBolts;
};

}  // namespace rivetta::NXMatch3
