// Takes a collected piece off the board and flies it to its goal, to the moves counter or into a
// monster. The piece counts when it arrives, with or without a view.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/core/Handle.h"
#include "engine/data/Fields.h"
#include "match3/model/IntVector2.h"
#include "match3/model/settings/SpriteSortingSettings.h"
#include "match3/view/flights/CollectFlight.h"

namespace rivetta::NXMatch3 {

class Chip;
class GoalBase;
class Match3Game;
class MonsterElementPieces;
struct SlotDestroyParams;

class CollectGoalAction final : public CollectFlight {
 public:
  struct Settings {
    bool useParticlesForChip = false;
    SpriteSortingSettings sortingLayer;
    SpriteSortingSettings sortingLayerFly;
    float timeToLockSlot = 0.2f;
    float travelDuration = 1;
    float travelSpeed = 0;  // cells a second; when positive it replaces travelDuration
    Curve travelCurve;
    float scaleUpScale = 1;
    bool useSmallEndScale = false;
    float smallEndScale = 0;
    float smallScale = 0;
    float scaleUpDuration = 1;
    Curve scaleUpCurve;
    float distanceWithSwap = 0;
    float distanceWithBomb = 0;
    float distanceWithMagicHat = 0;
    Curve bombCurve;
    float bombDuration = 0;
    float orthoDistance = 0;  // the height of the arc
    Curve orthoCurve;
    bool useScaleCurve = false;
    Curve scaleCurve;
    RIVETTA_FIELDS(useParticlesForChip, sortingLayer, sortingLayerFly, timeToLockSlot, travelDuration,
                   travelSpeed, travelCurve, scaleUpScale, useSmallEndScale, smallEndScale, smallScale,
                   scaleUpDuration, scaleUpCurve, distanceWithSwap, distanceWithBomb, distanceWithMagicHat,
                   bombCurve, bombDuration, orthoDistance, orthoCurve, useScaleCurve, scaleCurve)
  };

  // Everything but the game may be null.
  struct CollectGoalParams {
    GoalBase* goal = nullptr;
    MonsterElementPieces* monsterToFeed = nullptr;
    std::shared_ptr<Chip> chip{};
    Handle<TransformBehaviour> moveTransform{};  // flies instead of the chip's own view
    Match3Game* game = nullptr;
    Slot* chipSlot = nullptr;
    std::vector<Slot*> otherAffectedSlots{};
    bool isExplosion = false;
    bool isMagicHat = false;
    IntVector2 explosionCentre{};  // the cell that the piece is pushed away from
    std::shared_ptr<SlotDestroyParams> destroyParams{};
    float delay = 0;  // before the scale-up
    bool skipScale = false;
    bool smallScale = false;
    int collectMoreMovesCount = 0;

    TransformBehaviour* transformToMove() const;
    bool isCollectMoreMovesChip() const { return collectMoreMovesCount > 0; }
  };

  static const Settings& settings();
  static float TravelDuration(Vec3 start, Vec3 end);

  // Takes the chip out of its cell, and keeps its views alive until it arrives.
  void Init(CollectGoalParams params);

 private:
  float timeToLockSlot() const override { return settings().timeToLockSlot; }
  Routine Run() override;
  Routine ScalePart();
  Routine BombAffectPart(float distance);
  Routine TravelPart();

  void BurstChip() const;
  float pushDistance() const;
  Vec3 Destination(Vec3 start) const;
  void Arrive();

  CollectGoalParams collectParams;
  Handle<TransformBehaviour> view;
  std::shared_ptr<SlotComponentLock> chipLock;
};

}  // namespace rivetta::NXMatch3
