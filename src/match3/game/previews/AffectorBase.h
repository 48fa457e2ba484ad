// A preview as the touch input sees it: something that runs while a finger holds a move, may ask
// for a little time before the move is made, and hands its picture over to the move.
#pragma once

#include "engine/core/Math.h"
#include "match3/game/moves/SwitchSlotsArguments.h"

namespace rivetta::NXMatch3 {

class AffectorBase {
 public:
  virtual ~AffectorBase() = default;

  virtual bool canFinish() const { return affectorDuration >= minAffectorDuration(); }
  // Whether the move should be made even though the finger is still down.
  virtual bool wantsToEnd() const { return false; }
  virtual float minAffectorDuration() const { return 0; }

  // Lifts the preview's cell locks for a moment, and puts them back.
  virtual void ReleaseLocks() {}
  virtual void ApplyLocks() {}

  virtual void Clear() {}
  // `currentPosition` is the pointer's, in board-local space.
  virtual void OnUpdate(Vec3 /*currentPosition*/) {}
  virtual void OnBeforeDestroy() {}
  virtual void AddToSwitchSlotArguments(SwitchSlotsArguments& arguments) {
    arguments.affectorDuration = affectorDuration;
  }

 protected:
  float affectorDuration = 0;
};

}  // namespace rivetta::NXMatch3
