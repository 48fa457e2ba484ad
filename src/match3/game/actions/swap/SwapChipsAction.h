// Slides the views of two cells' chips to other cells. The chips themselves stay where they are.
#pragma once

#include <functional>

#include "engine/core/Curve.h"
#include "engine/data/Fields.h"
#include "match3/game/actions/RoutineAction.h"
#include "match3/model/IntVector2.h"

namespace rivetta::NXMatch3 {

class Match3Game;
class Slot;

class SwapChipsAction : public RoutineAction {
 public:
  struct Settings {
    float duration = 0;
    Curve moveCurve;
    float brightness = 2;

    RIVETTA_FIELDS(duration, moveCurve, brightness)
  };

  struct SwapChipsParams {
    Match3Game* game = nullptr;
    Slot* slot1 = nullptr;
    Slot* slot2 = nullptr;
    bool moveToSpecificPos = false;
    IntVector2 positionToMoveSlot1{};
    IntVector2 positionToMoveSlot2{};
    std::function<void()> onComplete{};
    // Without specific positions: each chip to the other's cell, or else back to its own.
    bool switchSlots = false;
  };

  static const Settings& settings();

  void Init(SwapChipsParams params);

 private:
  Routine Run() override;
  Routine MoveChip(Slot* from, IntVector2 to);
  void SetBrightness(float brightness) const;

  SwapChipsParams chipParams;
  Lock* slotLock = nullptr;
};

}  // namespace rivetta::NXMatch3
