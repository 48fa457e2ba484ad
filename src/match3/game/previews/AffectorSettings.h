// The tuning of the move previews, each record under the name of the preview it is for.
#pragma once

#include "engine/core/Curve.h"
#include "engine/data/Fields.h"
#include "match3/game/moves/InputAffectorExport.h"
#include "match3/model/FloatRange.h"

namespace rivetta::NXMatch3 {

// How the cells that a preview reaches tremble.
struct ShakeSettings {
  // This base has no field list. Every record built on it names these three in its own
  // RIVETTA_FIELDS, so a field added here has to be added to each of those lists.
  float angleSpeed = 100;
  float phaseOffsetMult = 1;
  float amplitude = 0.05f;
};

struct SwipeAffector {
  // Every member, inherited ones included, also stands in the field list below; keep the two in
  // step when adding or renaming one.
  struct Settings : ShakeSettings {
    float upScale = 1.2f;
    float createPowerupScale = 1;
    float pullOffset = 0;
    bool offsetTillMoveEnd = false;
    float moveDuration = 0.1f;
    Curve moveCurve;
    float brightness = 1;
    float minAffectorDuration = 0.5f;
    bool ignoreBoltsWithoutPowerup = false;
    bool hasMaxAffectorDuration = false;
    float maxMaxAffectorDuration = 0.1f;
    float minAutoMatchDuration = 0.15f;
    float minAffectorDurationPowerup = 0.5f;
    float minAffectorDurationMix = 0.5f;
    float lightIntensity = 0;
    float shockWaveOffset = 0.1f;
    bool useParticles = false;
    bool autoMatchesProduceLighting = false;
    float activeGoalUpScale = 1.4f;
    bool useAutoMatchDuration = false;
    float autoMatchDuration = 0.5f;

    RIVETTA_FIELDS(upScale, createPowerupScale, pullOffset, offsetTillMoveEnd, moveDuration, moveCurve,
                   brightness, angleSpeed, phaseOffsetMult, amplitude, minAffectorDuration,
                   ignoreBoltsWithoutPowerup, hasMaxAffectorDuration, maxMaxAffectorDuration,
                   minAutoMatchDuration, minAffectorDurationPowerup, minAffectorDurationMix, lightIntensity,
                   shockWaveOffset, useParticles, autoMatchesProduceLighting, activeGoalUpScale,
                   useAutoMatchDuration, autoMatchDuration)
  };
  static const Settings& settings();
};

// Bolts that shoot out from a powerup to everything in its reach.
struct ReachSettings : ShakeSettings {
  // Half the 0.5 that a swipe starts with. These defaults are shared by three previews, so
  // changing one here changes it for the missile, line and cross records alike.
  float minAffectorDuration = 0.25f;
  float outDuration = 0.1f;

  RIVETTA_FIELDS(minAffectorDuration, outDuration, angleSpeed, phaseOffsetMult, amplitude)
};

// Serves bombs too, and its minimum time holds for every single powerup.
struct SeekingMissleAffector {
  using Settings = ReachSettings;
  // Here and in the two structs below, Settings is the same type but a separate record: tuning one
  // leaves the others as they are.
  static const Settings& settings();
};

struct PowerLineAffector {
  using Settings = ReachSettings;
  static const Settings& settings();
};

struct PowerCrossAffector {
  using Settings = ReachSettings;
  static const Settings& settings();
};

// How one piece leans towards the other, which swells, before the two combine.
struct LeanSettings {
  // DiscoBallAffector::Settings::lean() fills these three by position. Reordering them would still
  // compile, but would swap values, for example a duration with a scale.
  float durationToGetClose = 0.2f;
  float maxScale = 1.2f;
  float normalizedClosePosition = 0.5f;

  RIVETTA_FIELDS(durationToGetClose, maxScale, normalizedClosePosition)
};

struct DiscoBallAffector {
  // The leaning values lie flat among the others instead of in a nested LeanSettings, so the field
  // list names them directly.
  struct Settings : ShakeSettings {
    // Builds a copy on each call, so changing the result does not alter the settings. With the
    // defaults it gives 0.2, 1.1 and 0.5, where a bare LeanSettings would have a maxScale of 1.2.
    LeanSettings lean() const { return {durationToGetClose, maxScale, normalizedClosePosition}; }

    float displacePull = 10;
    float originScale = 2;
    float lightIntensity = 0;
    FloatRange lightIntensityRange;
    float timeToFullIntensity = 0;
    Curve intensityCurve;
    bool lockLine = false;
    float durationToGetClose = 0.2f;
    float maxScale = 1.1f;
    float normalizedClosePosition = 0.5f;
    float outDuration = 0.2f;
    float minDuration = 0.75f;
    float delayTime = 0.5f;
    float activationDelay = 0.05f;

    RIVETTA_FIELDS(displacePull, angleSpeed, phaseOffsetMult, amplitude, originScale, lightIntensity,
                   lightIntensityRange, timeToFullIntensity, intensityCurve, lockLine, durationToGetClose,
                   maxScale, normalizedClosePosition, outDuration, minDuration, delayTime, activationDelay)
  };
  static const Settings& settings();

  // Removes those of the bolts that still exist.
  static void RemoveFromGame(const Bolts& bolts);
};

// Tuning that the asset may carry for previews that push cells aside. None of the previews does.
struct PushSettings : ShakeSettings {
  // Like ShakeSettings, this base leaves the field list to the records built on it: both
  // MoveFromLineAffector and ExplosionAffector repeat all of these names.
  float maxDistance = 10;
  FloatRange displaceRange{0, 1};
  Curve displaceCurve;
  float displacePull = 10;
  float originScale = 2;
  float lightIntensity = 1;
  float distanceDelay = 0.05f;
  FloatRange lightIntensityRange;
  float maxLightDistance = 5;
  float timeToFullIntensity = 0;
  Curve intensityCurve;
  bool lockLine = false;
  // Runs downwards, from 1 to 0.5, so code that uses a FloatRange cannot take the first value to
  // be the smaller.
  FloatRange scaleRange{1, 0.5f};
};

struct MoveFromLineAffector {
  struct Settings : PushSettings {
    float affectedOrtho = 1;
    // Declared here and again in ExplosionAffector instead of in the shared base, because the
    // defaults differ: 0.25 here, 0.2 there.
    float orthoScaleInfluence = 0.25f;

    RIVETTA_FIELDS(maxDistance, displaceRange, displaceCurve, affectedOrtho, displacePull, angleSpeed,
                   phaseOffsetMult, amplitude, originScale, lightIntensity, distanceDelay,
                   lightIntensityRange, maxLightDistance, timeToFullIntensity, intensityCurve, lockLine,
                   scaleRange, orthoScaleInfluence)
  };
  static const Settings& settings();
};

struct PlayerInputCrossAffector {
  using Settings = MoveFromLineAffector::Settings;
  // Reuses the line's record type, so a field added there appears here too, but the values come
  // from this preview's own entry.
  static const Settings& settings();
};

struct ExplosionAffector {
  struct Settings : PushSettings {
    // The only whole number among the push values, and found only in this record; the line and
    // cross previews have affectedOrtho instead.
    int radius = 2;
    float orthoScaleInfluence = 0.2f;

    RIVETTA_FIELDS(radius, maxDistance, displaceRange, displaceCurve, displacePull, angleSpeed,
                   phaseOffsetMult, amplitude, originScale, lightIntensity, distanceDelay,
                   lightIntensityRange, maxLightDistance, timeToFullIntensity, intensityCurve, lockLine,
                   scaleRange, orthoScaleInfluence)
  };
  static const Settings& settings();
};

}  // namespace rivetta::NXMatch3
