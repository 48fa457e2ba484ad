// A hat that lets out a bunny for the bunny goal with every hit it feels, without limit.
#pragma once

#include "engine/core/Curve.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/data/Fields.h"
#include "match3/model/obstacles/Dispenser.h"

namespace rivetta::NXMatch3 {

class MagicHatBehaviour;

class MagicHat : public Dispenser {
 public:
  // Serves the powerup hats too.
  struct Settings {
    // Poses the figure in a hat, `seconds` after it began to rise.
    void Pose(MagicHatBehaviour* hat, float seconds) const;

    float durationForBunnyUp = 0;
    Vec3 bunnyOffsetIn{0};
    Vec3 bunnyOffsetOut{0};
    Vec3 bunnyScaleIn{0};
    Vec3 bunnyScaleOut{0};
    Curve positionCurve;
    Curve scaleCurve;
    float delayUp = 0;

    RIVETTA_FIELDS(durationForBunnyUp, bunnyOffsetIn, bunnyOffsetOut, bunnyScaleIn, bunnyScaleOut,
                   positionCurve, scaleCurve, delayUp)
  };

  static const Settings& settings();

  // The smoke and the sound of something leaving a hat of either kind.
  static void Puff(const Slot& cell);

  void Init(MagicHatBehaviour* view);

  void OnUpdate(float deltaTime) override;
  bool IsCompatibleWithPickupGoal(ChipTypeDef goal) const override;

  int sortingOrder() const override { return 10; }
  bool isPreventingOtherChipsToFallIntoSlot() const override { return false; }

 private:
  void Dispense(const SlotDestroyParamsPtr& params) override { CreateBunny(params); }
  void CreateBunny(const SlotDestroyParamsPtr& params);
  void UpdateBunny();

  Handle<MagicHatBehaviour> hatBehaviour;
  float timeSinceBunnyCollected = 100;
};

}  // namespace rivetta::NXMatch3
