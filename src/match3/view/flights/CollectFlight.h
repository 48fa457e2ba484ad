// A flight from a cell to the level screen. It holds the cell empty for a moment, and then lets it
// refill while the piece is still in the air.
#pragma once

#include <initializer_list>

#include "match3/game/actions/RoutineAction.h"

namespace rivetta::NXMatch3 {

class CollectFlight : public RoutineAction {
 public:
  void OnUpdate(float stepTime) override;

 protected:
  virtual float timeToLockSlot() const = 0;

  // Makes `globalLock`, against gravity and generation, and puts it on the cell.
  void HoldCell(Slot* slot);

  // The view's position, or else the cell's centre, or else zero.
  static Vec3 PositionOf(const TransformBehaviour* view, const Slot* slot);
  // Where the first widget that exists lies in the view's space; `fallback` without one, or without a view.
  static Vec3 WidgetPosition(const TransformBehaviour* view, std::initializer_list<GameObject*> widgets,
                             Vec3 fallback);

  Lock* globalLock = nullptr;

 private:
  float lockedTime = 0;
  bool isUnlocked = false;
};

}  // namespace rivetta::NXMatch3
