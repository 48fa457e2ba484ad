// One half of a rocket. It accelerates along a row or a column, hits every cell it reaches, nearest
// first, and flies on until it is off the board or something stops it.
//
// Its path can be locked from Init on, each cell being released when it is hit.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/data/Fields.h"
#include "match3/game/actions/RoutineAction.h"
#include "match3/model/FloatRange.h"
#include "match3/model/IntVector2.h"
#include "match3/model/board/SlotDestroyParams.h"
#include "match3/model/settings/GeneralSettings.h"

namespace rivetta::NXMatch3 {

class InputAffectorExport;
class LightingBolt;
class Match3Game;
class RocketPieceBehaviour;
class Slot;

class FlyRocketPieceAction : public RoutineAction {
 public:
  struct Settings {
    FloatRange speedRange{};
    FloatRange accelerationTime{};
    Curve velocityChangeCurve;
    float timeScale = 1;
    float lightIntensity = 0.5f;
    FloatRange lightIntensityRange{1.5f, 0.75f};
    float maxLightDistance = 6;
    float lightDuration = 1;
    Vec3 scale{1};
    Vec3 scaleMin{1};
    Vec3 scaleMax{1};
    float initialDisplace = 0;
    // In frame time, and only when there is a view to look at.
    float initialDelay = 0;
    float additionalTimeToKeepLock = 0;
    float keepParticlesFor = 2;
    int slotsOutside = 5;
    float shockWaveOffset = 0.02f;
    float timeAheadDestroy = 0;
    bool putBoltOnLastSlot = false;
    float boltDelay = 0;
    bool keepBaltsDistance = false;
    float minBoltDuration = 0;
    bool useCameraShake = false;
    GeneralSettings::CameraShakeSettings cameraShake;

    RIVETTA_FIELDS(speedRange, accelerationTime, velocityChangeCurve, timeScale, lightIntensity,
                   lightIntensityRange, maxLightDistance, lightDuration, scale, scaleMin, scaleMax,
                   initialDisplace, initialDelay, additionalTimeToKeepLock, keepParticlesFor, slotsOutside,
                   shockWaveOffset, timeAheadDestroy, putBoltOnLastSlot, boltDelay, keepBaltsDistance,
                   minBoltDuration, useCameraShake, cameraShake)
  };

  struct Params {
    Match3Game* game = nullptr;
    IntVector2 position{};
    IntVector2 direction{};
    bool prelock = false;
    // Set on one half of each pair, so that the cell they start from is hit once.
    bool ignoreOriginSlot = false;
    bool canUseScale = false;
    bool isHavingCarpet = false;
    std::shared_ptr<InputAffectorExport> affectorExport{};
  };

  static const Settings& settings();

  void Init(Params params);
  void OnUpdate(float stepSeconds) override { RoutineAction::OnUpdate(stepSeconds * settings().timeScale); }

  // The cells from the origin to the edge of the board, in the order of flight.
  std::vector<Slot*> GetPathSlots() const;

 private:
  struct AffectedSlot {
    Slot* slot;
    Handle<LightingBolt> bolt;
  };

  struct LockedSlot {
    Slot* slot;
    float timeLocked = 0;
    bool isUnlocked = false;
  };

  Routine Run() override;

  bool IsIgnored(const Slot& slot) const;
  ChipType rocketType() const;
  void CollectBolts();
  void CreateRocketPiece();
  void Advance(float flightTime);
  void HitSlotsUpTo(Vec3 ahead);
  void Hit(Slot& slot);
  void ShowFlight(float acceleration);
  bool hasLeftTheBoard() const;
  void ApplyDisplaceAfterDestroy(const Slot& slot) const;
  // Whether any cell was still being kept.
  bool UpdateLockedSlots();
  void ClearAffectedSlots();

  Params initParams;
  Lock* prelock = nullptr;
  Lock* individualLock = nullptr;
  Handle<RocketPieceBehaviour> rocketPiece;
  std::vector<Slot*> pathSlots;
  size_t slotsReached = 0;
  Vec3 position{0};
  SlotDestroyParamsPtr destroyParams;
  bool createdBolt = false;
  std::vector<AffectedSlot> affectedSlots;
  std::vector<LockedSlot> lockedSlotsList;
};

}  // namespace rivetta::NXMatch3
