// A flower flies from its pot to a chip and stays on it. With no cell to go to, it just ends.
#pragma once

#include <memory>

#include "match3/model/ItemColor.h"
#include "match3/view/flights/CarryFlight.h"

namespace rivetta::NXMatch3 {

class Chip;
class GrowingElementChip;
class Match3Game;

class AnimateGrowingElementOnChip final : public CarryFlight {
 public:
  struct InitArguments {
    Match3Game* game = nullptr;
    ItemColor itemColor = ItemColor::Red;  // of the chip that replaces the one in the destination
    Vec3 worldPositionStart{0};
    std::shared_ptr<Chip> chipToConnectTo{};  // is kept, if it is still in the destination
    Slot* destinationSlot = nullptr;          // null lets the growing element choose at take-off
    bool forceConvertChip = false;
    std::shared_ptr<GrowingElementChip> growingElement{};
  };

  static const Settings& settings();
  // A flower ready to be attached, or null in a level without views.
  static TransformBehaviour* CreateGrowingElementPieceBehaviour(Match3Game* game);

  void Init(InitArguments arguments);

 private:
  Routine Run() override;
  Slot* ChooseDestination();
  Chip* CarrierIn(Slot& destination) const;

  InitArguments initArguments;
};

}  // namespace rivetta::NXMatch3
