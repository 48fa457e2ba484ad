// One entry of a level template's view pools: what kind of piece it makes, and for which chips.
#pragma once

#include <vector>

#include "app/helpers/ComponentPool.h"
#include "match3/model/ChipType.h"
#include "match3/model/ItemColor.h"

namespace rivetta::NXMatch3 {

// The numbers are written out, so an entry inserted in the middle does not shift the others. A new
// one needs a number not yet in use.
enum class PieceType {
  Chip = 0,
  RocketPiece = 1,
  PowerupChip = 2,
  SlotLight = 3,
  Net = 4,
  MultiLayerItem = 5,
  Pipe = 6,
  JumpRamp = 7,
  ConveyorBelt = 8,
  SeekingMissile = 9,
  ChipDestroyParticles = 10,
  LightingBolt = 11,
  FallingElementExit = 12,
  SlotColorSlate = 13,
  BurriedBunny = 14,
  CarpetSpread = 15,
  WallBlocker = 16,
  ConveyorBeltPlate = 17,
  MovingElement = 18,
  SlotBackLight = 19,
  LightingBoltChip = 20,
  ChipFeather = 21,
  LightingBoltPowerup = 22,
  BubblePiece = 23,
  MonsterElement = 24,
  FlyingSaucer = 25,
  HammerAnimation = 26,
  Coin = 27,
  MagicHatBomb = 28,
  PointsDisplay = 29,
  SpecialGenerator = 30,
};

// An empty list means "none", not "any": PieceFactory's lookups by chip type or colour pass such
// an entry over, while its lookup by piece type alone still finds it.
struct PieceCreatorPool {
  PieceType type = PieceType::Chip;
  std::vector<ChipType> chipTypeList;
  std::vector<ItemColor> itemColorList;
  ComponentPool pool;
};

}  // namespace rivetta::NXMatch3
