// Puts contents into the cells of a level, and hands out the views that actions animate.
//
// Every operation builds the same model whether or not there is a view to go with it: without the
// HUD, or without a pool for the piece, the view is simply left out and the view factories answer
// null. The rules of a level therefore never depend on its looks.
#pragma once

#include <vector>

#include "match3/game/pieces/PieceCreatorPool.h"
#include "match3/model/IntVector2.h"
#include "match3/model/level/LevelDefinition.h"

namespace rivetta {
class GameObject;
}

namespace rivetta::NXMatch3 {

class BurriedElementBehaviour;
class CarpetSpreadBehaviour;
class Chip;
class FlyingSaucerBehaviour;
class HammerAnimationBehaviour;
class LightingBolt;
class Match3Game;
class MonsterElementBehaviour;
class PipeBehaviour;
class RocketPieceBehaviour;
class SeekingMissileBehaviour;
class Slot;
class SlotComponent;
class TransformBehaviour;
struct ConveyorBelt;

class PieceFactory {
 public:
  // The first pool that makes the piece, or null.
  PieceCreatorPool* GetPool(PieceType type);
  PieceCreatorPool* GetPool(PieceType type, ChipType chipType);
  PieceCreatorPool* GetPool(PieceType type, ChipType chipType, ItemColor itemColor);

  // Chips. The cell owns what is returned.
  Chip* CreateChipInSlot(Slot* slot, ItemColor itemColor);
  Chip* CreateChipInSlot(Slot* slot, ChipType chipType, ItemColor itemColor);
  Chip* CreatePowerupInSlot(Slot* slot, ChipType chipType);
  Chip* CreateFallingElement(Slot* slot, ChipType chipType);
  Chip* CreateCharacterInSlot(Slot* slot, ChipType chipType, int itemLevel);
  Chip* CreateCharacterInSlot(Slot* slot, const SlotDefinition& definition);
  Chip* CreateMoreMovesChip(Slot* slot, const SlotDefinition& definition);

  // Elements that stand in a chip's place.
  void CreateEmptyConveyorSpace(Slot* slot);
  void CreateGrowingElement(Slot* slot, const SlotDefinition& definition);
  void CreateMagicHat(Slot* slot);
  void CreateMagicHatBomb(Slot* slot, const SlotDefinition& definition);
  void CreateMovingElementInSlot(Slot* slot);
  void CreateRockBlocker(Slot* slot, const SlotDefinition& definition);

  // Covers, over the chip.
  void AddBasketToSlot(Slot* slot, const SlotDefinition& definition);
  void AddBoxToSlot(Slot* slot, const SlotDefinition& definition, const LevelDefinition& level);
  void AddBubblesToSlot(Slot* slot);
  void AddChainToSlot(Slot* slot, const SlotDefinition& definition);
  void AddIceToSlot(Slot* slot, const SlotDefinition& definition);
  void AddIceToSlot(Slot* slot, int level);
  void AddNetToSlot(Slot* slot);
  void AddSnowCoverToSlot(Slot* slot);

  // Fixtures of the cell itself.
  void AddBckLightToSlot(Slot* slot);
  void AddBurriedElementSlot(Slot* slot, const BurriedElement& element);
  void AddConveyorBelt(const ConveyorBelt& belt, int index);
  void AddFallingElementExitToSlot(Slot* slot);
  void AddJumpRampToSlot(Slot* slot);
  void AddLightToSlot(Slot* slot, const SlotDefinition& definition);
  void AddPipe(Slot* slot, bool isExit, int index);
  void AddSlotColorSlot(Slot* slot, const SlotDefinition& definition);
  void AddSpecialGenerator(Slot* slot);
  void AddWallToSlot(Slot* slot, const SlotDefinition& definition);
  void CreateConveyorBeltPlate(Slot* slot);

  // Views that come already showing.
  TransformBehaviour* CreateChipFeather(Slot* slot, ItemColor itemColor);
  FlyingSaucerBehaviour* CreateFlyingSaucer();
  TransformBehaviour* CreateGrowingElementPieceBehaviour();
  HammerAnimationBehaviour* CreateHammerAnimationBehaviour();
  MonsterElementBehaviour* CreateMonsterElementBehaviour();
  GameObject* CreateParticles(Chip* chip, PieceType type, ChipType chipType, ItemColor itemColor);
  TransformBehaviour* CreatePieceTypeBehaviour(ChipType chipType);
  PipeBehaviour* CreatePipeDontAddToSlot();

  // Views that come hidden, for the caller to show.
  BurriedElementBehaviour* CreateBurriedElement();
  CarpetSpreadBehaviour* CreateCarpetSpread();
  TransformBehaviour* CreateCoin();
  LightingBolt* CreateLightingBolt();
  LightingBolt* CreateLightingBoltChip();
  LightingBolt* CreateLightingBoltPowerup();
  TransformBehaviour* CreatePointsDisplay();
  RocketPieceBehaviour* CreateRocketPiece();
  SeekingMissileBehaviour* CreateSeekingMissile();

  std::vector<PieceCreatorPool> pieceCreatorPools;

 protected:
  explicit PieceFactory(Match3Game& game) : game(game) {}
  ~PieceFactory() = default;

 private:
  // The next hidden object of a pool; null without the HUD or without the pool.
  GameObject* Take(PieceCreatorPool* pool);
  GameObject* TakeEvenWithoutHud(PieceCreatorPool* pool);

  // Takes a view, centres it on the cell, binds it to the component and shows it.
  void ShowInSlot(PieceCreatorPool* pool, Slot* slot, SlotComponent& component);

  // One for each direction of the cell's gravity.
  void AddArrowsToSlot(PieceType type, const Slot& slot);
  Chip* CreateColorChip(PieceCreatorPool* pool, Slot* slot, ChipType chipType, ItemColor itemColor);

  Match3Game& game;
};

}  // namespace rivetta::NXMatch3
