// Pools, chips and loose views. PieceFactoryObstacles.cpp makes everything else that a cell can hold.
#include "match3/game/pieces/PieceFactory.h"

#include <algorithm>

#include "app/helpers/NXUtil.h"
#include "engine/core/Log.h"
#include "match3/game/Match3Game.h"
#include "match3/game/pieces/ChipViews.h"
#include "match3/view/effects/LightingBolt.h"
#include "match3/view/elements/PipeBehaviour.h"
#include "match3/view/obstacles/BurriedElementBehaviour.h"
#include "match3/view/obstacles/CarpetSpreadBehaviour.h"
#include "match3/view/obstacles/MonsterElementBehaviour.h"
#include "match3/view/pieces/ChipBehaviour.h"
#include "match3/view/pieces/ChipFeatherBehaviour.h"
#include "match3/view/pieces/MultiLayerItemBehaviour.h"
#include "match3/view/pieces/SolidPieceRenderer.h"
#include "match3/view/powerups/FlyingSaucerBehaviour.h"
#include "match3/view/powerups/HammerAnimationBehaviour.h"
#include "match3/view/powerups/RocketPieceBehaviour.h"
#include "match3/view/powerups/SeekingMissileBehaviour.h"

namespace rivetta::NXMatch3 {

namespace {

// The first suitable entry wins, so the order of the pools decides between overlapping ones. The
// result points into the vector and is valid only while its elements stay in place.
PieceCreatorPool* FirstPool(std::vector<PieceCreatorPool>& pools, PieceType type, auto suits) {
  const auto found =
      std::ranges::find_if(pools, [&](const auto& pool) { return pool.type == type && suits(pool); });
  return found != pools.end() ? &*found : nullptr;
}

bool Contains(const auto& list, auto value) { return std::ranges::find(list, value) != list.end(); }

// Passes null through, so callers can chain a failed take straight into a cast. A null result can
// also mean that the object lacks the component.
template <class View>
View* As(GameObject* object) {
  return object ? object->GetComponent<View>() : nullptr;
}

// The object is shown before the component is looked up, so it becomes visible even when the
// result is null.
template <class View>
View* Shown(GameObject* object) {
  NXUtil::Show(object);
  return As<View>(object);
}

std::shared_ptr<Chip> NewChip(Slot* slot, ChipType chipType, ItemColor itemColor) {
  auto chip = std::make_shared<Chip>();
  chip->Init(chipType, itemColor);
  // Set by hand at creation, so the chip knows its cell before it is added there.
  chip->lastConnectedSlot = slot;
  return chip;
}

}  // namespace

// Ignores the chip and colour lists, unlike the two overloads below, which demand that the value
// be listed.
PieceCreatorPool* PieceFactory::GetPool(PieceType type) {
  return FirstPool(pieceCreatorPools, type, [](const auto&) { return true; });
}

PieceCreatorPool* PieceFactory::GetPool(PieceType type, ChipType chipType) {
  return FirstPool(pieceCreatorPools, type,
                   [=](const auto& pool) { return Contains(pool.chipTypeList, chipType); });
}

PieceCreatorPool* PieceFactory::GetPool(PieceType type, ChipType chipType, ItemColor itemColor) {
  return FirstPool(pieceCreatorPools, type, [=](const auto& pool) {
    return Contains(pool.chipTypeList, chipType) && Contains(pool.itemColorList, itemColor);
  });
}

// For views that are wanted even when the HUD is off. A missing pool gives null instead of
// failing, so levels may leave pools out.
GameObject* PieceFactory::TakeEvenWithoutHud(PieceCreatorPool* pool) {
  return pool ? pool->pool.Next() : nullptr;
}

// With the HUD off nothing is taken from the pool, and the callers carry on without a view.
GameObject* PieceFactory::Take(PieceCreatorPool* pool) {
  return game.isHudEnabled() ? TakeEvenWithoutHud(pool) : nullptr;
}

// Attaches a pooled view to a component that already exists. If there is no object to take, the
// component simply stays without a view, and the game logic can still use it.
void PieceFactory::ShowInSlot(PieceCreatorPool* pool, Slot* slot, SlotComponent& component) {
  GameObject* object = Take(pool);
  if (!object) return;
  object->SetLocalPosition(slot->localPositionOfCenter());
  // One object may carry several behaviours, and each of them is linked to the component.
  for (auto* view : object->GetComponents<SlotComponentBehavoiour>()) component.Add(view);
  // Activated last, so a reused object does not appear at its old place or before its behaviours
  // are linked.
  object->SetActive(true);
}

Chip* PieceFactory::CreateChipInSlot(Slot* slot, ItemColor itemColor) {
  // Takes the first pool for chips whatever types it lists. The overload with a chip type needs a
  // pool that names it.
  return CreateColorChip(GetPool(PieceType::Chip), slot, ChipType::Chip, itemColor);
}

Chip* PieceFactory::CreateChipInSlot(Slot* slot, ChipType chipType, ItemColor itemColor) {
  return CreateColorChip(GetPool(PieceType::Chip, chipType), slot, chipType, itemColor);
}

Chip* PieceFactory::CreateColorChip(PieceCreatorPool* pool, Slot* slot, ChipType chipType,
                                    ItemColor itemColor) {
  const auto chip = NewChip(slot, chipType, itemColor);
  ShowInSlot(pool, slot, *chip);
  // The returned pointer does not own the chip, so it relies on the cell keeping the share it is
  // given here.
  slot->AddComponent(chip);
  // Null when no view was taken, for example with the HUD off; the chip is then complete without
  // this step.
  if (auto* view = chip->GetComponentBehaviour<ChipBehaviour>()) {
    view->Init(chip.get());
    view->ResetVisually();
  }
  return chip.get();
}

Chip* PieceFactory::CreatePowerupInSlot(Slot* slot, ChipType chipType) {
  // Powerups have no colour, so their pool is chosen by chip type alone.
  const auto chip = NewChip(slot, chipType, ItemColor::Unknown);
  ShowInSlot(GetPool(PieceType::PowerupChip, chipType), slot, *chip);
  slot->AddComponent(chip);
  if (auto* view = chip->GetComponentBehaviour<SolidPieceRenderer>()) {
    view->Init(chip.get());
    view->ResetVisually();
  }
  return chip.get();
}

Chip* PieceFactory::CreateFallingElement(Slot* slot, ChipType chipType) {
  const auto chip = NewChip(slot, chipType, ItemColor::Unknown);
  // Falling elements come from the same kind of pool as plain chips, but their view gets no
  // further setup.
  ShowInSlot(GetPool(PieceType::Chip, chipType), slot, *chip);
  slot->AddComponent(chip);
  return chip.get();
}

Chip* PieceFactory::CreateCharacterInSlot(Slot* slot, ChipType chipType, int itemLevel) {
  const auto chip = NewChip(slot, chipType, ItemColor::Unknown);
  chip->itemLevel = itemLevel;
  ShowInSlot(GetPool(PieceType::MultiLayerItem, chipType), slot, *chip);
  // The view is prepared before the chip joins the cell, so the level must already be known at
  // this point.
  if (auto* view = chip->GetComponentBehaviour<MultiLayerItemBehaviour>()) view->Init(chipType, itemLevel);
  slot->AddComponent(chip);
  return chip.get();
}

Chip* PieceFactory::CreateCharacterInSlot(Slot* slot, const SlotDefinition& definition) {
  return CreateCharacterInSlot(slot, definition.chipType, definition.itemLevel);
}

Chip* PieceFactory::CreateMoreMovesChip(Slot* slot, const SlotDefinition& definition) {
  // The type is fixed here and the one in the definition is ignored; only its level is used.
  return CreateCharacterInSlot(slot, ChipType::MoreMovesChip, definition.itemLevel);
}

TransformBehaviour* PieceFactory::CreateChipFeather(Slot* slot, ItemColor itemColor) {
  GameObject* feather = TakeEvenWithoutHud(GetPool(PieceType::ChipFeather));
  if (!feather) return nullptr;
  feather->SetLocalPosition(slot->localPositionOfCenter());
  // The colour is applied while the feather is still to be shown, so a reused one does not flash
  // its previous look.
  if (auto* look = As<ChipFeatherBehaviour>(feather)) look->Init(itemColor);
  return Shown<TransformBehaviour>(feather);
}

FlyingSaucerBehaviour* PieceFactory::CreateFlyingSaucer() {
  return Shown<FlyingSaucerBehaviour>(Take(GetPool(PieceType::FlyingSaucer)));
}

TransformBehaviour* PieceFactory::CreateGrowingElementPieceBehaviour() {
  return Shown<TransformBehaviour>(Take(GetPool(PieceType::Chip, ChipType::GrowingElementPiece)));
}

HammerAnimationBehaviour* PieceFactory::CreateHammerAnimationBehaviour() {
  // The hammer is taken with the HUD off too, unlike the saucer above.
  return Shown<HammerAnimationBehaviour>(TakeEvenWithoutHud(GetPool(PieceType::HammerAnimation)));
}

MonsterElementBehaviour* PieceFactory::CreateMonsterElementBehaviour() {
  return Shown<MonsterElementBehaviour>(Take(GetPool(PieceType::MonsterElement)));
}

GameObject* PieceFactory::CreateParticles(Chip* chip, PieceType type, ChipType chipType,
                                          ItemColor itemColor) {
  GameObject* effect = TakeEvenWithoutHud(GetPool(type, chipType, itemColor));
  // Copies the view's local position, which fits only if both objects share a parent space.
  // Without a chip or a view the effect keeps the position it came with.
  if (const auto* view = ViewOf(chip); effect && view) effect->SetLocalPosition(view->localPosition());
  NXUtil::Show(effect);
  return effect;
}

TransformBehaviour* PieceFactory::CreatePieceTypeBehaviour(ChipType chipType) {
  PieceCreatorPool* pool = GetPool(PieceType::PowerupChip, chipType);
  // A level with no pools at all has no looks to miss.
  if (!pool && game.isHudEnabled() && !pieceCreatorPools.empty())
    log::Error("NO POOL FOR {}", EnumName(chipType));
  // Take accepts the missing pool and gives null, so after the logged error the method still ends
  // normally with no view.
  GameObject* piece = Take(pool);
  if (auto* look = As<SolidPieceRenderer>(piece)) look->Init(chipType);
  return Shown<TransformBehaviour>(piece);
}

PipeBehaviour* PieceFactory::CreatePipeDontAddToSlot() {
  return Shown<PipeBehaviour>(TakeEvenWithoutHud(GetPool(PieceType::Pipe)));
}

BurriedElementBehaviour* PieceFactory::CreateBurriedElement() {
  // Only cast, not shown, as in the methods below that end in As; making the object visible is
  // left to the caller.
  return As<BurriedElementBehaviour>(Take(GetPool(PieceType::BurriedBunny)));
}

CarpetSpreadBehaviour* PieceFactory::CreateCarpetSpread() {
  return As<CarpetSpreadBehaviour>(Take(GetPool(PieceType::CarpetSpread)));
}

TransformBehaviour* PieceFactory::CreateCoin() {
  return As<TransformBehaviour>(Take(GetPool(PieceType::Coin)));
}

LightingBolt* PieceFactory::CreateLightingBolt() {
  // The three bolt methods differ only in their pool, and each works without the HUD, so a bolt
  // can be had whenever its pool exists.
  return As<LightingBolt>(TakeEvenWithoutHud(GetPool(PieceType::LightingBolt)));
}

LightingBolt* PieceFactory::CreateLightingBoltChip() {
  return As<LightingBolt>(TakeEvenWithoutHud(GetPool(PieceType::LightingBoltChip)));
}

LightingBolt* PieceFactory::CreateLightingBoltPowerup() {
  return As<LightingBolt>(TakeEvenWithoutHud(GetPool(PieceType::LightingBoltPowerup)));
}

TransformBehaviour* PieceFactory::CreatePointsDisplay() {
  return As<TransformBehaviour>(Take(GetPool(PieceType::PointsDisplay)));
}

RocketPieceBehaviour* PieceFactory::CreateRocketPiece() {
  auto* piece = As<RocketPieceBehaviour>(Take(GetPool(PieceType::RocketPiece)));
  // Run on every take, because a pooled piece may still carry the state of an earlier use.
  if (piece) piece->Init();
  return piece;
}

SeekingMissileBehaviour* PieceFactory::CreateSeekingMissile() {
  return As<SeekingMissileBehaviour>(Take(GetPool(PieceType::SeekingMissile)));
}

}  // namespace rivetta::NXMatch3
