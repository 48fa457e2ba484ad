// A seeking missile. It picks one of the cells that help the goals most, loops into the air and
// dives onto it; a bomb or rocket that it carries goes off there instead.
//
// The target is locked, and counts as about to be destroyed, from Init until the hit. The missile
// gains speed per step rather than per second, so its settings are tuned for 60 steps a second.
#pragma once

#include <optional>

#include "engine/core/Curve.h"
#include "engine/core/Handle.h"
#include "engine/data/Fields.h"
#include "match3/game/actions/RoutineAction.h"
#include "match3/game/actions/missiles/Trajectory.h"
#include "match3/model/ChipType.h"
#include "match3/model/FloatRange.h"
#include "match3/model/obstacles/lights/IntensityChange.h"
#include "match3/model/settings/GeneralSettings.h"

namespace rivetta::NXMatch3 {

class Match3Game;
class SeekingMissileBehaviour;
class Slot;

class SeekingMissileAction : public RoutineAction {
 public:
  // The speed that one step adds, over the time spent in a phase of the flight.
  struct CurveParameters {
    float Evaluate(float time) const;

    Curve curve;
    FloatRange range{};
    float duration = 0;

    RIVETTA_FIELDS(curve, range, duration)
  };

  struct Settings {
    float bigRadiusNormalized = 0;
    float radiusRatio = 0;
    FloatRange altutudeScale{1, 1.5f};
    float maxAltitude = 1;
    float timeToMaxAltitude = 0.25f;
    float keepParticlesFor = 2;
    FloatRange bigExitDistanceRange{};
    FloatRange smallExitDistanceRange{};
    CurveParameters bigCircleAccelerationCurve;
    CurveParameters smallCircleAccelerationCurve;
    CurveParameters lineAccelerationCurve;
    bool overrideStartPosition = false;
    Vec3 startPosition{0};
    bool overrideEndPosition = false;
    Vec3 endPosition{0};
    bool overrideBigAngle = false;
    int bigAngle = 0;
    bool overrideT = false;
    float t = 0;
    IntensityChange lightIntensityChange;
    float hitLightIntensity = 0;
    float shockWaveOffset = 0.2f;
    float shockWaveOffsetR1 = 0.1f;
    bool useCameraShakeOnLand = false;
    GeneralSettings::CameraShakeSettings cameraShake;
    bool useCameraShakeOnTakeOff = false;
    GeneralSettings::CameraShakeSettings takeOffCameraShake;

    RIVETTA_FIELDS(bigRadiusNormalized, radiusRatio, altutudeScale, maxAltitude, timeToMaxAltitude,
                   keepParticlesFor, bigExitDistanceRange, smallExitDistanceRange, bigCircleAccelerationCurve,
                   smallCircleAccelerationCurve, lineAccelerationCurve, overrideStartPosition, startPosition,
                   overrideEndPosition, endPosition, overrideBigAngle, bigAngle, overrideT, t,
                   lightIntensityChange, hitLightIntensity, shockWaveOffset, shockWaveOffsetR1,
                   useCameraShakeOnLand, cameraShake, useCameraShakeOnTakeOff, takeOffCameraShake)
  };

  struct Parameters {
    bool hasOtherChip = false;
    ChipType otherChipType = ChipType::Chip;
    Match3Game* game = nullptr;
    Slot* startSlot = nullptr;
    bool isHavingCarpet = false;
    bool doCrossExplosion = false;
  };

  static const Settings& settings();

  void Init(const Parameters& missileParameters);

  Slot* endSlot = nullptr;

 private:
  enum class State { BigCircle, SmallCircle, Line };

  Routine Run() override;
  Slot* ChooseTarget() const;
  void TakeOff();
  void PlanPath(Vec3 start, Vec3 end);
  void Enter(State next, Vec3 newDirection);
  void FlyCircle(Vec3 centre, float radius, const CurveParameters& acceleration);
  void FlyLine();
  // False once the missile has passed its target.
  bool Fly();
  void UpdateHeight();
  void Show(Vec3 position, Vec3 tail);
  void Land();
  void HitTarget() const;

  Parameters parameters;
  Lock* targetLock = nullptr;
  Lock* sourceLock = nullptr;
  bool hasCarpet = false;
  Handle<SeekingMissileBehaviour> missile;

  Trajectory path;
  State state = State::BigCircle;
  // From a circle's centre to where the missile joined it, or along the line.
  Vec3 direction{0};
  float angle = 0;
  float distance = 0;
  float speed = 0;
  float timeInState = 0;
  float cruisingHeight = 0;
};

}  // namespace rivetta::NXMatch3
