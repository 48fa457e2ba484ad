// The kind of a chip or of any other board element: it keys level cells, goals, displays and view
// pools. Levels store these values.
#pragma once

#include "engine/data/Fields.h"

namespace rivetta::NXMatch3 {

// Names the kinds of board element and sorts some of them into groups by plain constexpr
// comparisons, so a kind added to the enum belongs to no group until a test names it. The values
// are implicit, from Chip at 0 to SnowRockBlocker at 33. A kind inserted in the middle would
// renumber all that follow it, so new ones go at the end.
enum class ChipType {
  Chip,
  Bomb,
  RandomChip,
  HorizontalRocket,
  VerticalRocket,
  DiscoBall,
  SeekingMissle,
  EmptyChipSlot,
  Box,
  Chain,
  BunnyChip,
  CookiePickup,
  FallingGingerbreadMan,
  MagicHat,
  PickupGrass,
  BurriedElement,
  Carpet,
  IceOnChip,
  GrowingElement,
  GrowingElementPiece,
  EmptyConveyorSpace,
  MoreMovesChip,
  RockBlocker,
  BasketBlocker,
  Unknown,
  MonsterBlocker,
  MagicHatBomb,
  MagicHatSeekingMissle,
  MagicHatRocket,
  BasetBlockerWithBunny,
  BoxEmpty,
  BoxWithBurriedElement,
  MonsterChip,
  SnowRockBlocker,
};
// Repeats the enumerators by hand, so a new kind has to be added here as well.
RIVETTA_ENUM_NAMES(ChipType, Chip, Bomb, RandomChip, HorizontalRocket, VerticalRocket, DiscoBall,
                   SeekingMissle, EmptyChipSlot, Box, Chain, BunnyChip, CookiePickup, FallingGingerbreadMan,
                   MagicHat, PickupGrass, BurriedElement, Carpet, IceOnChip, GrowingElement,
                   GrowingElementPiece, EmptyConveyorSpace, MoreMovesChip, RockBlocker, BasketBlocker,
                   Unknown, MonsterBlocker, MagicHatBomb, MagicHatSeekingMissle, MagicHatRocket,
                   BasetBlockerWithBunny, BoxEmpty, BoxWithBurriedElement, MonsterChip, SnowRockBlocker)

constexpr bool IsColorChip(ChipType type) { return type == ChipType::Chip || type == ChipType::MonsterChip; }

constexpr bool IsRocket(ChipType type) {
  return type == ChipType::HorizontalRocket || type == ChipType::VerticalRocket;
}

// Whatever is not a HorizontalRocket comes back as one, even a kind that is no rocket, so test
// with IsRocket first.
constexpr ChipType TurnedRocket(ChipType rocket) {
  return rocket == ChipType::HorizontalRocket ? ChipType::VerticalRocket : ChipType::HorizontalRocket;
}

// The MagicHat kinds do not count, though three of them carry a powerup's name.
constexpr bool IsPowerup(ChipType type) {
  return IsRocket(type) || type == ChipType::Bomb || type == ChipType::DiscoBall ||
         type == ChipType::SeekingMissle;
}

// Collected by a match next to it.
constexpr bool IsPickup(ChipType type) {
  return type == ChipType::BunnyChip || type == ChipType::CookiePickup || type == ChipType::MoreMovesChip;
}

}  // namespace rivetta::NXMatch3
