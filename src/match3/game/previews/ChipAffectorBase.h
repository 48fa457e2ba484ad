// The picture of one effect that a held move is going to have.
//
// Chip affectors run on frame time. They write only cell offsets, chip brightness, lights, bolts and
// locks, all of which Clear takes back; the one exception is DiscoChipCombineWithPowerupAffector.
#pragma once

#include "engine/core/Math.h"
#include "match3/game/moves/InputAffectorExport.h"
#include "match3/model/board/Lock.h"

namespace rivetta::NXMatch3 {

struct LeanSettings;
struct ShakeSettings;

class ChipAffectorBase {
 public:
  virtual ~ChipAffectorBase() = default;

  virtual bool canFinish() const { return true; }
  virtual void ReleaseLocks() { lockContainer.UnlockAllAndSaveToTemporaryList(); }
  virtual void ApplyLocks() { lockContainer.LockTemporaryListAndClear(); }
  // Releases the locks and removes the bolts that have not been handed over.
  virtual void Clear();
  virtual void Update() {}
  virtual void GiveLightingBoltsTo(Bolts& /*list*/) {}
  virtual void AddToInputAffectorExport(InputAffectorExport& /*affectorExport*/) {}
  virtual void OnAfterDestroy() {}

 protected:
  // Keeps chips from falling into or out of the cells it is put on.
  Lock& globalLock();

  // Binds a new bolt to two cells and keeps it. Null, for a level without bolts, passes through.
  LightingBolt* AddBolt(LightingBolt* bolt, Slot* from, Slot* to);
  void ExportBolts(InputAffectorExport& affectorExport, Slot* origin);

  // The displacement along the line from the origin. Rings of cells tremble out of step.
  Vec3 ShakeOffset(const Slot& slot, const Slot& origin, const ShakeSettings& settings) const;
  void AdvanceShake(const ShakeSettings& settings);
  static void Lean(Slot& leaning, Slot& swelling, float time, const LeanSettings& settings);
  // How far a phase of `duration` seconds has got, from 0 to 1. One that takes no time is over at once.
  static float Progress(float time, float duration) { return duration > 0 ? Clamp01(time / duration) : 1; }
  static void Reset(Slot& slot);

  Bolts bolts;

 private:
  LockContainer lockContainer;
  Lock* globalLock_ = nullptr;
  float angle = 0;
};

}  // namespace rivetta::NXMatch3
