// A level's registry of particle effects. It picks a template by event, chip type, level and the
// player's experiment variant, and makes a new copy each time. The copy comes started and destroys
// itself when it is spent, so keep it in a Handle. Whatever is missing gives null, silently.
#pragma once

#include <vector>

#include "app/helpers/ComponentPool.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/data/Fields.h"
#include "engine/scene/Component.h"
#include "match3/model/ChipType.h"
#include "match3/model/ItemColor.h"
#include "match3/view/effects/PositionType.h"

namespace rivetta::NXMatch3 {

class Chip;
class Slot;

enum class AbTestVariant { Normal, CandyType, CandyAnimType, BurriedTest, QuarnelChipTest };
RIVETTA_ENUM_NAMES(AbTestVariant, Normal, CandyType, CandyAnimType, BurriedTest, QuarnelChipTest)

class Match3Particles final : public Component {
 public:
  using PositionType = NXMatch3::PositionType;

  struct ItemColorModifier {
    ItemColor itemColor = ItemColor::Red;
    bool modifyColor = false;
    Color colorMin;
    Color colorMax;

    // Tints every system whose name does not end in "ignore". One named "…_itemcolor_red…" shows
    // only for that colour.
    void Apply(GameObject* effect) const;
  };

  struct PieceCreatorPool {
    PositionType type = PositionType::OnDestroyChip;
    AbTestVariant abTestVariant = AbTestVariant::Normal;
    std::vector<AbTestVariant> abTestVariantsList{};
    std::vector<ChipType> chipTypeList{};
    std::vector<int> levelList{};
    std::vector<ItemColorModifier> itemColorModifiers{};
    ComponentPool pool{};

    bool IsAcceptableForVariant(AbTestVariant variant) const;
    const ItemColorModifier* GetModifier(ItemColor itemColor) const;
  };

  bool disableParticles = false;
  std::vector<PieceCreatorPool> pieceCreatorPools;

  GameObject* CreateParticles(Vec3 localPosition, PositionType positionType);
  GameObject* CreateParticles(Vec3 localPosition, PositionType positionType, Quat rotation);
  GameObject* CreateParticles(const Slot* slot, PositionType positionType);
  GameObject* CreateParticles(Vec3 localPosition, PositionType positionType, ChipType chipType,
                              ItemColor itemColor);
  // At the chip's view.
  GameObject* CreateParticles(const Chip* chip, PositionType positionType, ChipType chipType,
                              ItemColor itemColor);
  GameObject* CreateParticlesWorld(Vec3 worldPosition, PositionType positionType, ChipType chipType,
                                   ItemColor itemColor);
  // Falls back on the entry for the chip type at any level.
  GameObject* CreateParticles(Vec3 localPosition, PositionType positionType, ChipType chipType, int level);

  // The entries for the variant, last declared first, then the Normal ones. The next lookup
  // overwrites the list.
  const std::vector<PieceCreatorPool*>& GetPoolsForPositionType(PositionType positionType);
  const std::vector<PieceCreatorPool*>& GetPoolsForPositionType(PositionType positionType,
                                                                AbTestVariant variant);
  PieceCreatorPool* GetPool(PositionType positionType);
  PieceCreatorPool* GetPool(PositionType positionType, ChipType chipType);
  PieceCreatorPool* GetPool(PositionType positionType, ChipType chipType, int level);

 private:
  GameObject* Create(PieceCreatorPool* entry, Vec3 localPosition, const ItemColorModifier* tint = nullptr);
  GameObject* CreateTinted(PieceCreatorPool* entry, Vec3 localPosition, ItemColor itemColor);

  std::vector<PieceCreatorPool*> positionTypeFilteredPools_;
};

}  // namespace rivetta::NXMatch3
