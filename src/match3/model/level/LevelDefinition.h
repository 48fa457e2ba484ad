// The whole, passive description of one level. It is a value: copy it to clone it, and compare with
// ==. Lookups outside the level, or beyond a list of cells that is too short, answer null.
// LevelFile.h reads and writes it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/data/Fields.h"
#include "match3/model/goals/GoalsDefinition.h"
#include "match3/model/level/ConveyorBelts.h"
#include "match3/model/level/ExtraFallingElements.h"
#include "match3/model/level/GeneratorSetup.h"
#include "match3/model/level/SlotDefinition.h"

namespace rivetta::NXMatch3 {

// Which move a hint prefers.
enum class SuggestMoveType {
  Normal,
  BombsFirst,
  HorizontalVerticalMissleFirst,
  SeekingMissleFirst,
  PreferBombs,
  MatchesWithoutPowerupCreate,
  GoodOnFirstAndLast2,
};
RIVETTA_ENUM_NAMES(SuggestMoveType, Normal, BombsFirst, HorizontalVerticalMissleFirst, SeekingMissleFirst,
                   PreferBombs, MatchesWithoutPowerupCreate, GoodOnFirstAndLast2)

// How soon a hint comes.
enum class ShowPotentialMatchSetting {
  ShowFast,
  AllowToThink,
  AllowToThinkIncrease,
  MediumSpeed,
  FastMedium,
};
RIVETTA_ENUM_NAMES(ShowPotentialMatchSetting, ShowFast, AllowToThink, AllowToThinkIncrease, MediumSpeed,
                   FastMedium)

// A scripted move of a tutorial.
struct TutorialMatch {
  bool isEnabled = false;
  std::vector<IntVector2> matchingSlots;
  IntVector2 slotToSwipe;
  IntVector2 exchangeSlot;
  RIVETTA_FIELDS(isEnabled, matchingSlots, slotToSwipe, exchangeSlot)

  void OffsetAllSlots(IntVector2 offset);
  bool Contains(IntVector2 position) const;
  bool operator==(const TutorialMatch&) const = default;
};

// A picture hidden under a rectangle of cells, which reaches right and down from `position`.
struct BurriedElement {
  enum class Orientation { Horizontal, Vertical };

  IntVector2 position;
  IntVector2 size;  // columns and rows when Vertical, rows and columns when Horizontal
  Orientation orientation = Orientation::Horizontal;
  RIVETTA_FIELDS(position, size, orientation)

  IntVector2 oppositeCornerPosition() const;
  bool ContainsPosition(IntVector2 cell) const;
  bool operator==(const BurriedElement&) const = default;
};
RIVETTA_ENUM_NAMES(BurriedElement::Orientation, Horizontal, Vertical)

// Covers a rectangle, right and down from `position`, until it has eaten enough chips of its colour.
struct MonsterElement {
  IntVector2 position;
  IntVector2 size;
  ItemColor itemColor = ItemColor::Red;
  int numberToCollect = 0;
  RIVETTA_FIELDS(position, size, itemColor, numberToCollect)

  IntVector2 oppositeCornerPosition() const;
  bool ContainsPosition(IntVector2 cell) const;
  bool operator==(const MonsterElement&) const = default;
};

struct LevelDefinition {
  struct Size {
    int width = 12;
    int height = 12;
    RIVETTA_FIELDS(width, height)

    bool operator==(const Size&) const = default;
  };

  struct BurriedElements {
    std::vector<BurriedElement> elements;
    RIVETTA_FIELDS(elements)

    std::vector<BurriedElement> ElementsUnderPosition(IntVector2 cell) const;
    bool HasElementsUnderPosition(IntVector2 cell) const;
    // The area that they cover.
    int CountAllElements() const;
    void MoveByOffset(IntVector2 offset);
    bool operator==(const BurriedElements&) const = default;
  };

  struct MonsterElements {
    std::vector<MonsterElement> elements;
    RIVETTA_FIELDS(elements)

    bool HasElementsUnderPosition(IntVector2 cell) const;
    void MoveByOffset(IntVector2 offset);
    bool operator==(const MonsterElements&) const = default;
  };

  // Points into `slots`.
  struct Portal {
    const SlotDefinition* entranceSlot = nullptr;
    const SlotDefinition* exitSlot = nullptr;

    bool isValid() const { return entranceSlot && exitSlot; }
    bool HasEntranceIndex(int index) const {
      return entranceSlot && entranceSlot->portalEntranceIndex == index;
    }
    bool HasExitIndex(int index) const { return exitSlot && exitSlot->portalExitIndex == index; }
  };

  std::string name;
  std::string nextLevelName;
  std::string prevLevelName;
  bool lockLevelForEditing = false;
  std::string description;
  std::string notes;
  std::string tags;
  std::int64_t versionIndex = 0;
  Size size;
  SuggestMoveType suggestMoveType = SuggestMoveType::Normal;
  ShowPotentialMatchSetting suggestMoveSetting = ShowPotentialMatchSetting::ShowFast;
  int numChips = 5;  // colours in play, unless generationSettings is configured
  ChipGenerationSettings generationSettings;
  bool isPowerupPlacementSuspended = false;
  std::vector<TutorialMatch> tutorialMatches;
  bool isPreventingGeneratorChipMatching = false;
  bool useChanceToNotPreventChipMatching = false;
  float chanceToNotPreventChipMatching = 50;  // despite the name, the chance that it does prevent
  std::vector<SlotDefinition> slots;          // index x + y * width
  BurriedElements burriedElements;
  MonsterElements monsterElements;
  GoalsDefinition goals;
  ExtraFallingElements extraFallingElements;
  std::vector<GeneratorSetup> generatorSetups;
  std::vector<GeneratorSlotSettings> generatorSlotSettings;
  RIVETTA_FIELDS(name, nextLevelName, prevLevelName, lockLevelForEditing, description, notes, tags,
                 versionIndex, size, suggestMoveType, suggestMoveSetting, numChips, generationSettings,
                 isPowerupPlacementSuspended, tutorialMatches, isPreventingGeneratorChipMatching,
                 useChanceToNotPreventChipMatching, chanceToNotPreventChipMatching, slots, burriedElements,
                 monsterElements, goals, extraFallingElements, generatorSetups, generatorSlotSettings)

  SlotDefinition* GetSlot(IntVector2 position);
  const SlotDefinition* GetSlot(IntVector2 position) const;
  void SetSlot(IntVector2 position, const SlotDefinition& slot);
  // Pads the list of cells to the size and numbers them; never shortens it.
  void EnsureSizeAndInit();

  const GeneratorSlotSettings* GetGeneratorSlotSettings(int index) const;
  const GeneratorSetup* GetGeneratorSetup(IntVector2 position) const;
  // The colours of the configured plain chips, repeats included, or else the first numChips.
  std::vector<ItemColor> ChipColors() const;

  // Includes those that lack one end.
  std::vector<Portal> GetAllPortals() const;
  int portalIndexCount() const { return firstFreePortalEntranceIndex(); }
  int firstFreePortalEntranceIndex() const;
  int firstFreePortalExitIndex() const;
  ConveyorBelts GetConveyorBelts() const;

  // Counts from the last row of the list, the top of the board.
  int GetNumberOfEmptyRowsAtBottom() const;
  int CountChips(ChipType chipType) const;
  // Replaces each buried element by one per cell that it covers.
  void ExchangeBurriedElementsForSmallOnes();

  bool IsSlotsEqualTo(const LevelDefinition& other) const {
    return size == other.size && slots == other.slots;
  }
  bool operator==(const LevelDefinition&) const = default;
};

}  // namespace rivetta::NXMatch3
