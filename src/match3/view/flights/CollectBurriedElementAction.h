// Lifts an uncovered picture out of the board and flies it to its goal, straight or over a jump point,
// with a trail behind it. The lift draws twice from the seeded generator, with or without a view.
#pragma once

#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/core/Handle.h"
#include "engine/data/Fields.h"
#include "match3/model/IntVector2.h"
#include "match3/model/settings/SpriteSortingSettings.h"
#include "match3/view/flights/CollectFlight.h"

namespace rivetta::NXMatch3 {

class BurriedElementBehaviour;
class BurriedElementPiece;
class GoalBase;
class Match3Game;
class SlotBurriedElement;
struct BurriedElement;
struct SlotDestroyParams;

class CollectBurriedElementAction final : public CollectFlight {
 public:
  struct Settings {
    SpriteSortingSettings sortingLayer;
    SpriteSortingSettings sortingLayerFly;
    float travelDuration = 1;
    float additionalParticlesDuration = 0.5f;
    float travelSpeed = 0;  // when positive it replaces travelDuration, within minTime and maxTime
    float maxTime = 10;
    float minTime = 0;
    Curve travelCurve;
    float scaleUpScale = 1;
    float scaleUpScalEndRange = 1;
    float scaleUpDuration = 1;  // negative skips the lift
    Curve scaleUpCurve;
    Curve rotationCurve;
    float timeToLockSlot = 0;
    float rotationAngle = 0;
    float scaleUpAngle = 0;
    float scaleUpAngleRangeEnd = 0;
    Curve bombCurve;
    float distance = 0;
    bool useColor = false;
    Color color = colors::clear;
    float brightness = 0;
    float ortoDistance = 0;
    Curve ortoCurve;
    bool useTravelScaleCurve = false;
    Curve travelScaleCurve;
    bool useJump = false;
    float jumpDuration = 0;
    Vec3 jumpOffset{0};
    Curve jumpTravelCurve;
    float angleSpeed = 0;
    float jumpScale1 = 0;
    Curve jumpScale1Curve;
    float jumpScale2 = 0;
    Curve jumpScale2Curve;
    RIVETTA_FIELDS(sortingLayer, sortingLayerFly, travelDuration, additionalParticlesDuration, travelSpeed,
                   maxTime, minTime, travelCurve, scaleUpScale, scaleUpScalEndRange, scaleUpDuration,
                   scaleUpCurve, rotationCurve, timeToLockSlot, rotationAngle, scaleUpAngle,
                   scaleUpAngleRangeEnd, bombCurve, distance, useColor, color, brightness, ortoDistance,
                   ortoCurve, useTravelScaleCurve, travelScaleCurve, useJump, jumpDuration, jumpOffset,
                   jumpTravelCurve, angleSpeed, jumpScale1, jumpScale1Curve, jumpScale2, jumpScale2Curve)
  };

  // The element is a piece under the board or a component on a belt: set one of the two.
  struct CollectGoalParams {
    GoalBase* goal = nullptr;
    Match3Game* game = nullptr;
    std::shared_ptr<BurriedElementPiece> burriedElement{};
    std::shared_ptr<SlotBurriedElement> slotBurriedElement{};
    std::shared_ptr<SlotDestroyParams> destroyParams{};
    Slot* slotToLock = nullptr;
    IntVector2 explosionCentre{};

    TransformBehaviour* transformBehaviour() const;
    BurriedElementBehaviour* burriedElementBehaviour() const;
    const BurriedElement* burriedElementDefinition() const;
    // Of the inner image, which a horizontal element lays on its side.
    Quat localRotation() const;
    void SetLocalRotation(Quat rotation) const;
    void RemoveFromGame() const;
  };

  static const Settings& settings();
  static float TravelDuration(Vec3 start, Vec3 end);

  void Init(CollectGoalParams params);

 private:
  float timeToLockSlot() const override { return settings().timeToLockSlot; }
  Routine Run() override;
  Routine ScalePart();
  Routine TravelPart();
  Routine TravelJumpPart();
  Routine FadeTrail();

  void BreakOut();
  Vec3 viewScale() const;
  Vec3 GoalPosition(Vec3 fallback) const;
  void Place(Vec3 position, float angle, Vec3 scale);

  CollectGoalParams collectParams;
  Handle<TransformBehaviour> view;
  Handle<GameObject> travelParticles;
  float scaleUpAngle = 0;
};

}  // namespace rivetta::NXMatch3
