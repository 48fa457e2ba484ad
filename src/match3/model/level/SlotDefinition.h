// One cell of a level: what starts in it, what covers it, and how it is linked. A new one is a hole
// in the board's shape.
#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/data/Fields.h"
#include "match3/model/ChipType.h"
#include "match3/model/IntVector2.h"
#include "match3/model/ItemColor.h"
#include "match3/model/level/GeneratorSetup.h"
#include "match3/model/level/WallSettings.h"

namespace rivetta::NXMatch3 {

struct LevelDefinition;

enum class SlotType { Empty, PlayingSpace };
RIVETTA_ENUM_NAMES(SlotType, Empty, PlayingSpace)

struct SlotDefinition {
  // By default chips fall straight down. The four directions are separate flags, so several may be
  // set at once, and noGravity() is true only when all four are off.
  struct GravitySettings {
    bool up = false;
    bool down = true;
    bool left = false;
    bool right = false;
    bool canJumpWithGravity = false;
    RIVETTA_FIELDS(up, down, left, right, canJumpWithGravity)

    bool noGravity() const { return !up && !down && !left && !right; }
    bool operator==(const GravitySettings&) const = default;
  };

  IntVector2 position;  // follows from the place in the level's list
  GeneratorSettings generatorSettings;
  GravitySettings gravitySettings;
  WallSettings wallSettings;
  // A default cell is a hole although its chipType is RandomChip. needsToBeGenerated() does not
  // look at slotType and answers true for it, so isPlayingSpace() has to be asked separately.
  SlotType slotType = SlotType::Empty;
  ChipType chipType = ChipType::RandomChip;
  int chipTag = 0;
  ItemColor itemColor = ItemColor::Unknown;
  // For this and the other cover levels 0 means that the cover is absent, since hasNet() and the
  // similar tests ask for more than 0.
  int netLevel = 0;
  int magicHatItemsCount = 0;
  int boxLevel = 0;
  bool hasBubbles = false;
  bool holeBlocker = false;
  int snowCoverLevel = 0;
  int basketLevel = 0;
  int iceLevel = 0;
  bool hasCarpet = false;
  int chainLevel = 0;
  int itemLevel = 0;  // of the rock, pickup or more-moves chip that starts here
  bool isPartOfConveyor = false;
  // Any negative index means no portal. 0 is a valid index, which is why the default is -1 here
  // and for the exit.
  int portalEntranceIndex = -1;
  int portalExitIndex = -1;
  IntVector2 conveyorDirection;
  bool isExitForFallingChip = false;
  int colorSlateLevel = 0;
  Color colorSlateColor{0, 0, 0, 0};
  std::string colorSlateSpriteName;
  RIVETTA_FIELDS(position, generatorSettings, gravitySettings, wallSettings, slotType, chipType, chipTag,
                 itemColor, netLevel, magicHatItemsCount, boxLevel, hasBubbles, holeBlocker, snowCoverLevel,
                 basketLevel, iceLevel, hasCarpet, chainLevel, itemLevel, isPartOfConveyor,
                 portalEntranceIndex, portalExitIndex, conveyorDirection, isExitForFallingChip,
                 colorSlateLevel, colorSlateColor, colorSlateSpriteName)

  bool isPlayingSpace() const { return slotType == SlotType::PlayingSpace; }
  // A cell can be a hole for chips while it is still playing space: through its chip type or
  // through the separate holeBlocker flag.
  bool hasHoleInSlot() const { return chipType == ChipType::EmptyConveyorSpace || holeBlocker; }
  bool hasSnowCover() const { return snowCoverLevel > 0; }
  bool hasBox() const { return boxLevel > 0; }
  bool hasChain() const { return chainLevel > 0; }
  bool hasNet() const { return netLevel > 0; }
  bool hasBasket() const { return basketLevel > 0; }
  bool hasColorSlate() const { return colorSlateLevel > 0; }
  // Ice needs a chip slot that is not empty: with iceLevel 2 and EmptyChipSlot this is false, and
  // isMoveSuspended() then ignores the ice as well.
  bool hasIce() const { return iceLevel > 0 && chipType != ChipType::EmptyChipSlot; }
  // itemLevel counts from 0, so level 0 gives 1 extra move and level 4 gives 5. Other chips give 0
  // whatever their itemLevel.
  int moreMovesCount() const { return chipType == ChipType::MoreMovesChip ? itemLevel + 1 : 0; }
  bool isPortalEntrance() const { return portalEntranceIndex >= 0; }
  bool isPortalExit() const { return portalExitIndex >= 0; }
  // A direction stored on a cell outside a conveyor is ignored, and a conveyor cell whose
  // direction is zero counts as not set.
  bool isConveyorDirectionSet() const { return isPartOfConveyor && conveyorDirection != IntVector2::zero; }

  // Whether the colour is left to the board colouring.
  bool needsToBeGenerated() const;
  bool IsMonsterInSlot(const LevelDefinition& level) const;
  bool isFormingMatchesSuspended(const LevelDefinition& level) const;
  bool isMoveSuspended(const LevelDefinition& level) const;

  // Compares position too, so two cells with the same contents in different places are not equal.
  bool operator==(const SlotDefinition&) const = default;
};

}  // namespace rivetta::NXMatch3
