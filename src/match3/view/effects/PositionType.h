// The events on the board that may have a particle effect.
#pragma once

#include "engine/data/Fields.h"

namespace rivetta::NXMatch3 {

// Names the moments on the board for which an effect can be requested. Match3Particles compares
// the value with the `type` of its entries; chip type, level and experiment variant narrow the
// choice separately, so a value here says when an effect plays and not how it looks.
enum class PositionType {
  OnDestroyChip,
  OnExplosion,
  OnSeekingMissleExplosion,
  BoxDestroy,
  OnRocketStart,
  MagicHatCreate,
  PipeExitParticle,
  PipeEnterParticle,
  OnHammerHit,
  OnHammerPowerHit,
  BombCombine,
  ChipSwipeHorizontal,
  ChipSwipeVertical,
  MissleHitTarget,
  OnDestroyChipDiscoBomb,
  OnDestroyChipLightStart,
  OnDestroyChipPowerupCreate,
  BombCreate,
  BubblesDestroy,
  BubblesCreate,
  OnUIGoalCollected,
  BurriedElementBreak,
  PlacePowerupParticles,
  OnDestroyChipCollect,
  OnDestroyChipExplosion,
  OnDestroyChipRocket,
  BurriedElementTravelParticle,
  ChipTap,
  GoalComplete,
};
// The list repeats the enumerators above in the same order and with the same spelling, so a value
// that is added, moved or renamed there has to change here as well.
RIVETTA_ENUM_NAMES(PositionType, OnDestroyChip, OnExplosion, OnSeekingMissleExplosion, BoxDestroy,
                   OnRocketStart, MagicHatCreate, PipeExitParticle, PipeEnterParticle, OnHammerHit,
                   OnHammerPowerHit, BombCombine, ChipSwipeHorizontal, ChipSwipeVertical, MissleHitTarget,
                   OnDestroyChipDiscoBomb, OnDestroyChipLightStart, OnDestroyChipPowerupCreate, BombCreate,
                   BubblesDestroy, BubblesCreate, OnUIGoalCollected, BurriedElementBreak,
                   PlacePowerupParticles, OnDestroyChipCollect, OnDestroyChipExplosion, OnDestroyChipRocket,
                   BurriedElementTravelParticle, ChipTap, GoalComplete)

}  // namespace rivetta::NXMatch3
