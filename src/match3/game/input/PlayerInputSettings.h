// The tuning of the touch input: how chips give way to a finger, and which bolts previews draw.
#pragma once

#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/data/Fields.h"
#include "match3/model/FloatRange.h"

namespace rivetta::NXMatch3 {

struct PlayerInputSettings {
  static const PlayerInputSettings& current();

  // In developer mode, a press destroys the cell.
  bool tapToDestroy = false;

  bool enableBouncyMode = true;
  // Follow the finger, but displace nothing. This also stills the held previews.
  bool inputLineMode = false;
  // Both of these keep the cells still unless the gesture itself is under way.
  bool switchImmediateIfPossible = false;
  bool useMouse1ForBouncy = false;

  // The reach around the finger, along rows and columns, and how far from the press the finger counts.
  float maxDistance = 1;
  float maxDistanceCurrentPos = 1;
  // The pull of a still finger.
  float maxDisplaceFwd = 1;
  float maxDisplaceBck = 1;
  Curve displaceCurve;
  // The push of a moving one, on cells behind and ahead of it.
  float velocityDisplaceFwd = 0;
  float velocityDisplaceBck = 0;
  float noDragFactor = 1;
  float maxOffsetVelocity = 0.2f;
  Curve velocityDisplaceCurve;
  // The scale of the cells right under it.
  Vec3 displaceScale{0};
  Curve scaleCurve;
  // How fast cells follow, and how they spring back.
  float displacePull = 0.9f;
  float stiffness = 1;
  float dampingFactor = 1;

  bool disableLightingInAffectors = false;
  // One bolt to each end of a rocket's lane, instead of one to every cell.
  bool useSimpleLineBolts = false;
  bool disableBombLighting = false;

  // The asset may carry these, but nothing consults them.
  float maxDisplace = 1, maxAcceleration = 0, velocityDisplace = 0;
  bool inputDirectMode = false, switchSlotPosition = false, addPowerupVis = false;
  float lightIntensityForMatch = 0, lightIntensityForMatchOff = 0, addedLightIntensityForMatch = 0;
  float centreMaxDistance = 0, centreOffset = 0;
  float bckMaxDistanceX = 0, bckMaxDistanceY = 0, fwdMaxDistanceX = 0, fwdMaxDistanceY = 0;
  FloatRange bckOffsetX, bckOffsetY, fwdOffsetX, fwdOffsetY;
  Curve bckCurveX, bckCurveY, pullCurve;
  float totalOffsetForFirstSlot = 1, totalOffsetForFirstSlotMatching = 1;
  float directionInfluence = 0, directionInfluenceFwd = 0, directionInfluenceControl = 0;

  RIVETTA_FIELDS(tapToDestroy, maxDistance, maxDisplace, maxDistanceCurrentPos, maxDisplaceFwd,
                 maxDisplaceBck, noDragFactor, maxAcceleration, displaceScale, displaceCurve,
                 velocityDisplaceCurve, scaleCurve, maxOffsetVelocity, stiffness, dampingFactor, displacePull,
                 enableBouncyMode, inputDirectMode, switchImmediateIfPossible, switchSlotPosition,
                 inputLineMode, useMouse1ForBouncy, lightIntensityForMatch, lightIntensityForMatchOff,
                 addPowerupVis, addedLightIntensityForMatch, velocityDisplace, velocityDisplaceFwd,
                 velocityDisplaceBck, centreMaxDistance, centreOffset, bckMaxDistanceX, bckMaxDistanceY,
                 bckOffsetX, bckOffsetY, bckCurveX, bckCurveY, fwdMaxDistanceX, fwdMaxDistanceY, fwdOffsetX,
                 fwdOffsetY, totalOffsetForFirstSlot, totalOffsetForFirstSlotMatching, directionInfluence,
                 directionInfluenceFwd, pullCurve, directionInfluenceControl, disableLightingInAffectors,
                 useSimpleLineBolts, disableBombLighting)
};

}  // namespace rivetta::NXMatch3
