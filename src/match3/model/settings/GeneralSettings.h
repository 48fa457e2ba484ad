// The switches and factors that hold for every board.
#pragma once

#include "engine/core/Math.h"
#include "engine/data/Fields.h"

namespace rivetta::NXMatch3 {

struct GeneralSettings {
  enum class BombRangeType { Full, Circle, Diamond, Candy };
  enum class SeekingRangeType { Normal, Candy };

  struct CameraShakeSettings {
    float magnitude = 1;
    float roughness = 0;
    float fadeInTime = 0;
    float fadeOutTime = 0;
    Vec3 posInfluence{0};
    Vec3 rotInfluence{0};
    RIVETTA_FIELDS(magnitude, roughness, fadeInTime, fadeOutTime, posInfluence, rotInfluence)
  };

  static constexpr BombRangeType bombRangeType = BombRangeType::Diamond;
  static constexpr SeekingRangeType seekingRangeType = SeekingRangeType::Normal;

  float chipScaleMult = 1;
  float pickupScaleMult = 1;
  float bombScaleMult = 1;
  float trapScaleMult = 0.9f;  // of a chip held by a net, a chain or the like
  float shakeScale = 0;        // of every camera shake; 0 turns them off
  bool preventAutomatchesIfPossible = false;
  bool strictAsPossibleToPrevent = false;
  bool waitTillBoardStopsForMatches = false;
  bool waitIfRocketHitsPowerup = false;
  float scoreSpeed = 40;  // the score counter's least points a second
  float lerpSpeed = 2;    // and the share of the gap that it closes in a second
  CameraShakeSettings shakeSettings;
  RIVETTA_FIELDS(chipScaleMult, pickupScaleMult, bombScaleMult, trapScaleMult, shakeScale,
                 preventAutomatchesIfPossible, strictAsPossibleToPrevent, waitTillBoardStopsForMatches,
                 waitIfRocketHitsPowerup, scoreSpeed, lerpSpeed, shakeSettings)
};

}  // namespace rivetta::NXMatch3
