// The names under which the game asks for its sounds. assets/config/Sounds.json gives each its clips.
#pragma once

#include "engine/data/Fields.h"

namespace rivetta {

// `AudioClip` stands for a clip that is played directly.
enum class SFXType {
  // The default of `PlayParameters`, of both sound components and of `Sounding`, so a button that
  // names no sound plays this one.
  ButtonPress,
  CancelPress,
  // The default of a table entry and of a pooled source that has not played yet. Asking for it
  // does nothing unless the table has an entry of this type.
  None,
  ButtonFail,
  FlyIn,
  ButtonConfirm,
  Flip,
  PurchaseSuccess,
  GiftPresented,
  GiftOpen,
  ChipSwap,
  ChipTap,
  CollectGoal,
  GoalsComplete,
  FlyRocket,
  CollectGoalStart,
  CreatePowerup,
  BombExplode,
  PlainMatch,
  SeekingMissleTakeOff,
  DiscoBallElectricity,
  DiscoBallExplode,
  CoinCollect,
  CoinCollectStart,
  BreakColorSlate,
  BreakBox,
  FlyCrossRocketAction,
  BreakChain,
  BreakIce,
  GingerbreadManRescue,
  SeekingMissleLand,
  HammerHit,
  PowerHammerHit,
  HammerStart,
  GrowingElementFinish,
  GrowingElementGrowFlower,
  CollectMoreMoves,
  CollectMoreMovesStart,
  RockBreak,
  ChocolateBreak,
  SnowDestroy,
  SnowCreate,
  BunnyOutOfHat,
  WinScreenStart,
  WinScreenReceieveAnimationStart,
  RecieveStar,
  RecieveCoin,
  YouWinAnimation,
  PartAddedToCar,
  CarDragStart,
  CarDragStartCarpet,
  // Recorded on the source when a clip is played directly. No table entry is looked up for it, so
  // it needs none.
  AudioClip
};
// Repeats the enumerators above in the same order. A new sound has to be added in both places to
// have a name.
RIVETTA_ENUM_NAMES(SFXType, ButtonPress, CancelPress, None, ButtonFail, FlyIn, ButtonConfirm, Flip,
                   PurchaseSuccess, GiftPresented, GiftOpen, ChipSwap, ChipTap, CollectGoal, GoalsComplete,
                   FlyRocket, CollectGoalStart, CreatePowerup, BombExplode, PlainMatch, SeekingMissleTakeOff,
                   DiscoBallElectricity, DiscoBallExplode, CoinCollect, CoinCollectStart, BreakColorSlate,
                   BreakBox, FlyCrossRocketAction, BreakChain, BreakIce, GingerbreadManRescue,
                   SeekingMissleLand, HammerHit, PowerHammerHit, HammerStart, GrowingElementFinish,
                   GrowingElementGrowFlower, CollectMoreMoves, CollectMoreMovesStart, RockBreak,
                   ChocolateBreak, SnowDestroy, SnowCreate, BunnyOutOfHat, WinScreenStart,
                   WinScreenReceieveAnimationStart, RecieveStar, RecieveCoin, YouWinAnimation, PartAddedToCar,
                   CarDragStart, CarDragStartCarpet, AudioClip)

enum class MusicType { NoMusic, MainMenuMusic, GameMusic };
// `NXSoundSystem::Create` names each music object after its type. `NoMusic` is the default of the
// table, so a table that failed to load asks for no music.
RIVETTA_ENUM_NAMES(MusicType, NoMusic, MainMenuMusic, GameMusic)

enum class LoopSFXType { None, Drill, Spray };
// These names serve for the objects of the looping sources. `None` is what a loop entry holds
// until its type is read.
RIVETTA_ENUM_NAMES(LoopSFXType, None, Drill, Spray)

}  // namespace rivetta
