// The limits within which a level is known to play soundly.

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <set>

#include "engine/data/Records.h"
#include "match3/model/level/LevelFile.h"

namespace rivetta::NXMatch3 {
namespace {

// With fewer, the refills go on matching for ever.
constexpr int fewestColors = 3;
constexpr int maxLayers = 99;
constexpr int maxCount = 9999;

// Both ends are allowed.
void CheckRange(int value, int min, int max, const ReadContext& at) {
  if (value < min || value > max) at.Fail(fmt::format("{} is not between {} and {}", value, min, max));
}

// `owner` is the place of the object that holds the colour; the error names its itemColor.
void CheckColor(ItemColor color, const ReadContext& owner) {
  if (!IsOrdinaryColor(color))
    owner.Member("itemColor").Fail(EnumName(color) + " is not a colour that chips have");
}

// Hands each element over together with its place in the file, so that an error can name the very
// entry at fault. Nested lists are checked by calling it again from within `check`.
template <class T, class Check>
void CheckEach(const std::vector<T>& list, const ReadContext& at, Check check) {
  for (std::size_t i = 0; i < list.size(); ++i) check(list[i], at.Element(i));
}

// A generator makes every kind but these as a colour chip.
bool MakesColorChip(const ChipSetting& setting) {
  return !IsPowerup(setting.chipType) && setting.chipType != ChipType::BunnyChip;
}

void CheckChipSettings(const std::vector<ChipSetting>& settings, const ReadContext& owner) {
  CheckEach(settings, owner.Member("chipSettings"), [](const ChipSetting& setting, const ReadContext& at) {
    // A weight of 0 is allowed here; CheckEnoughColors just does not count its colour.
    if (setting.weight < 0) at.Member("weight").Fail("a weight cannot be negative");
    if (MakesColorChip(setting)) CheckColor(setting.itemColor, at);
  });
}

// A list without colour chips cannot match at all, and is left alone.
void CheckEnoughColors(const std::vector<ChipSetting>& settings, const ReadContext& owner) {
  if (std::ranges::none_of(settings, MakesColorChip)) return;
  // A set, so that repeats count once: two entries for red, one for blue and one for green with
  // weight 0 make two colours, which is too few.
  std::set<ItemColor> colors;
  for (const ChipSetting& setting : settings) {
    if (MakesColorChip(setting) && setting.weight > 0) colors.insert(setting.itemColor);
  }
  if (std::ssize(colors) < fewestColors)
    owner.Member("chipSettings").Fail(fmt::format("at least {} colours need a weight above 0", fewestColors));
}

void CheckSize(const LevelDefinition& level, const ReadContext& file) {
  const auto [width, height] = level.size;
  const ReadContext at = file.Member("size");
  // The sides are checked before they are multiplied, which bounds the product to 32 * 32 = 1024
  // cells. A list longer than that product is accepted, as EnsureSizeAndInit does not shorten one
  // either.
  CheckRange(width, 1, maxLevelSide, at.Member("width"));
  CheckRange(height, 1, maxLevelSide, at.Member("height"));
  if (std::ssize(level.slots) < width * height) {
    file.Member("slots").Fail(
        fmt::format("{} cells are too few for {} x {}", level.slots.size(), width, height));
  }
}

void CheckSlot(const LevelDefinition& level, const SlotDefinition& slot, const ReadContext& at) {
  // Each count is paired with the name of its field, so that one loop can check them all and still
  // report the right one. A new layer count needs a line here to be checked.
  const std::pair<std::string_view, int> layers[] = {
      {"netLevel", slot.netLevel},       {"boxLevel", slot.boxLevel},
      {"iceLevel", slot.iceLevel},       {"snowCoverLevel", slot.snowCoverLevel},
      {"basketLevel", slot.basketLevel}, {"chainLevel", slot.chainLevel},
      {"itemLevel", slot.itemLevel},     {"colorSlateLevel", slot.colorSlateLevel}};
  for (const auto& [name, count] : layers) CheckRange(count, 0, maxLayers, at.Member(name));
  CheckRange(slot.magicHatItemsCount, 0, maxCount, at.Member("magicHatItemsCount"));
  // The value -1 stands for no index, both for portals and for the generator preset below.
  CheckRange(slot.portalEntranceIndex, -1, maxCount, at.Member("portalEntranceIndex"));
  CheckRange(slot.portalExitIndex, -1, maxCount, at.Member("portalExitIndex"));
  // The upper limit is the index of the last preset. Without presets it is 0 - 1 = -1, so that
  // only "none" passes; the cast comes before the subtraction to keep it signed.
  CheckRange(slot.generatorSettings.slotGeneratorSetupIndex, -1,
             static_cast<int>(level.generatorSlotSettings.size()) - 1,
             at.Member("generatorSettings.slotGeneratorSetupIndex"));

  // A cell whose chip is still to be generated may carry any colour, since the stored one is not
  // what it will show.
  if (IsColorChip(slot.chipType) && !slot.needsToBeGenerated()) CheckColor(slot.itemColor, at);
  // Zero means that the cell is not on a belt. Steps such as {1, 1} or {2, 0} are refused.
  if (slot.conveyorDirection != IntVector2::zero &&
      std::ranges::count(IntVector2::upDownLeftRight, slot.conveyorDirection) == 0) {
    at.Member("conveyorDirection").Fail("a belt moves one cell up, down, left or right");
  }
}

// Resizing a level moves its elements, generator setups and tutorial cells with the cells, and keeps those
// that stick out, as far as it pushes them.
enum class Elements { onTheBoard, mayStray };
// Wide enough for positions off the board, yet small enough that adding a size or subtracting two
// positions stays far from overflow.
constexpr int farthestStray = 10000;

void CheckWithinReach(IntVector2 position, const ReadContext& at) {
  CheckRange(position.x, -farthestStray, farthestStray, at.Member("x"));
  CheckRange(position.y, -farthestStray, farthestStray, at.Member("y"));
}

// Relies on GetSlot answering null outside the board. The cell itself may be a hole.
void CheckPosition(const LevelDefinition& level, IntVector2 position, const ReadContext& at) {
  if (!level.GetSlot(position)) at.Fail(position.ToString() + " is off the board");
}

// Serves buried and monster elements alike, which both have a position, a size and an opposite
// corner. The board is a rectangle too, so when both corners lie on it, so does everything between
// them. On a board 12 wide, a monster at x 10 with 3 columns ends at x 12 and is refused, with the
// error placed at its size.
template <class Element>
void CheckRectangle(const LevelDefinition& level, const Element& element, Elements placement,
                    const ReadContext& at) {
  CheckRange(element.size.x, 1, maxLevelSide, at.Member("size.x"));
  CheckRange(element.size.y, 1, maxLevelSide, at.Member("size.y"));
  // Sizes are held to their limits even for a stray element; what is dropped is the test of the
  // corners against the board.
  if (placement == Elements::mayStray) return CheckWithinReach(element.position, at.Member("position"));
  CheckPosition(level, element.position, at.Member("position"));
  CheckPosition(level, element.oppositeCornerPosition(), at.Member("size"));
}

void CheckElements(const LevelDefinition& level, Elements placement, const ReadContext& file) {
  CheckEach(level.burriedElements.elements, file.Member("burriedElements.elements"),
            [&](const BurriedElement& element, const ReadContext& at) {
              CheckRectangle(level, element, placement, at);
            });
  CheckEach(level.monsterElements.elements, file.Member("monsterElements.elements"),
            [&](const MonsterElement& monster, const ReadContext& at) {
              CheckRectangle(level, monster, placement, at);
              CheckColor(monster.itemColor, at);
              // At least 1, so that there is something for the monster to eat.
              CheckRange(monster.numberToCollect, 1, maxCount, at.Member("numberToCollect"));
            });
}

void CheckGenerators(const LevelDefinition& level, const ReadContext& file) {
  // numChips matters just when the level has no weighted choice of its own, as in ChipColors, so
  // it is not checked otherwise.
  if (!level.generationSettings.isConfigured()) {
    CheckRange(level.numChips, fewestColors, ordinaryColorCount, file.Member("numChips"));
  }
  CheckChipSettings(level.generationSettings.chipSettings, file.Member("generationSettings"));
  // Asked of the level's own choice and not of the presets below, which may name fewer colours. An
  // unconfigured, empty list passes, as numChips has been checked in its place.
  CheckEnoughColors(level.generationSettings.chipSettings, file.Member("generationSettings"));
  CheckEach(level.generatorSlotSettings, file.Member("generatorSlotSettings"),
            [](const GeneratorSlotSettings& preset, const ReadContext& at) {
              CheckChipSettings(preset.chipSettings, at);
              // The ice level counts only together with hasIce, and must then be at least one
              // layer.
              if (preset.hasIce) CheckRange(preset.iceLevel, 1, maxLayers, at.Member("iceLevel"));
            });
  CheckEach(level.generatorSetups, file.Member("generatorSetups"),
            [](const GeneratorSetup& setup, const ReadContext& atSetup) {
              // The position need not be on the board. Such a setup stays without effect, because
              // GetGeneratorSetup finds setups by the position of a cell.
              CheckWithinReach(setup.position, atSetup.Member("position"));
              CheckEach(setup.chips, atSetup.Member("chips"),
                        [](const auto& chip, const ReadContext& at) { CheckColor(chip.itemColor, at); });
            });
}

// The player can make no other move until this one is made.
void CheckTutorialMatch(const LevelDefinition& level, const TutorialMatch& match, const ReadContext& at) {
  // The limits on positions hold for disabled matches too, and come first so that the subtraction
  // further down cannot overflow. Whether the cells exist matters only for an enabled match.
  CheckWithinReach(match.slotToSwipe, at.Member("slotToSwipe"));
  CheckWithinReach(match.exchangeSlot, at.Member("exchangeSlot"));
  CheckEach(match.matchingSlots, at.Member("matchingSlots"), CheckWithinReach);
  if (!match.isEnabled) return;
  const auto checkCell = [&](IntVector2 position, const ReadContext& atCell) {
    const SlotDefinition* slot = level.GetSlot(position);
    if (!slot || !slot->isPlayingSpace()) atCell.Fail("there is no cell at " + position.ToString());
  };
  checkCell(match.slotToSwipe, at.Member("slotToSwipe"));
  checkCell(match.exchangeSlot, at.Member("exchangeSlot"));
  CheckEach(match.matchingSlots, at.Member("matchingSlots"), checkCell);

  const IntVector2 swipe = match.exchangeSlot - match.slotToSwipe;
  // Adds up the steps along both axes: {3, 4} to {3, 5} is 1 and passes, {3, 4} to {4, 5} is 2 and
  // fails. The same cell twice gives 0 and passes.
  if (std::abs(swipe.x) + std::abs(swipe.y) > 1)
    at.Member("exchangeSlot").Fail("it is not next to slotToSwipe");
}

// Calls `visit` with each cell of the board and its position, as the game builds it from the level.
template <class Visit>
void ForEachCell(const LevelDefinition& level, Visit visit) {
  // The result of GetSlot is used without a test for null, so CheckSize must have passed before.
  // Cells beyond width * height are not visited.
  for (int y = 0; y < level.size.height; ++y) {
    for (int x = 0; x < level.size.width; ++x) visit(*level.GetSlot({x, y}), IntVector2{x, y});
  }
}

// Every colour that a chip of the level may ever be made in: at the start or in a shuffle, by a generator,
// or by a growing element of one colour. A colour that only a list names, whatever its weight, counts too.
std::set<ItemColor> ColorsMade(const LevelDefinition& level) {
  // With no colours of its own the board is filled from the usual ones.
  std::set<ItemColor> colors;
  for (ItemColor color : level.ChipColors()) colors.insert(color);
  // This must be asked before other sources add their colours. A colour from a generator or a
  // growing element would otherwise make the set look filled, and the usual colours would be
  // missed.
  if (colors.empty()) {
    for (int color = 0; color < usualColorCount; ++color) colors.insert(static_cast<ItemColor>(color));
  }
  const auto addSettings = [&colors](const std::vector<ChipSetting>& settings) {
    for (const ChipSetting& setting : settings) {
      if (MakesColorChip(setting)) colors.insert(setting.itemColor);
    }
  };
  // ChipColors gave just the plain chips of this list; this adds the other kinds that a generator
  // makes as colour chips.
  addSettings(level.generationSettings.chipSettings);
  // A generator's own sequence and preset are used by that generator alone.
  ForEachCell(level, [&](const SlotDefinition& slot, IntVector2 position) {
    if (!slot.isPlayingSpace()) return;
    // A growing element without an ordinary colour adds nothing, since it has no one colour to
    // count on.
    if (slot.chipType == ChipType::GrowingElement && IsOrdinaryColor(slot.itemColor))
      colors.insert(slot.itemColor);
    const GeneratorSettings& generator = slot.generatorSettings;
    if (!generator.isGeneratorOn) return;
    if (const GeneratorSetup* setup = level.GetGeneratorSetup(position)) {
      for (const auto& chip : setup->chips) colors.insert(chip.itemColor);
    }
    const GeneratorSlotSettings* preset = level.GetGeneratorSlotSettings(generator.slotGeneratorSetupIndex);
    // generateOnlyBunnies rules out the colours of the preset, but not those of the scripted setup
    // above. An index of -1 gives no preset.
    if (preset && !generator.generateOnlyBunnies) addSettings(preset->chipSettings);
  });
  return colors;
}

int CountStartingChips(const LevelDefinition& level, ItemColor color) {
  int count = 0;
  ForEachCell(level, [&](const SlotDefinition& slot, IntVector2) {
    // The condition adds 1 or 0. Only plain chips that lie in playing space count, so a colour
    // stored in a hole does not.
    count += slot.isPlayingSpace() && slot.chipType == ChipType::Chip && slot.itemColor == color;
  });
  return count;
}

// A goal for chips of a colour that never comes could never be met, and the level would never end.
void CheckGoals(const LevelDefinition& level, const ReadContext& file) {
  const std::set<ItemColor> made = ColorsMade(level);
  CheckEach(level.goals.goals, file.Member("goals.goals"),
            [&](const GoalConfig& goal, const ReadContext& at) {
              const ItemColor color = goal.itemColor;
              // These goals pass at once: those for other kinds of chip, those without an ordinary
              // colour, those that ask for what is there at the start, and those whose colour can
              // still be made.
              if (goal.chipType != ChipType::Chip || !IsOrdinaryColor(color) ||
                  goal.isCollectAllPresentAtStart() || made.contains(color))
                return;
              const int present = CountStartingChips(level, color);
              // With no supply to come, the board must hold enough from the start: 8 chips meet a
              // goal of 8, but not one of 10.
              if (goal.collectCount > present) {
                at.Member("itemColor")
                    .Fail(fmt::format("the level never makes {} chips, and {} of {} start on the board",
                                      EnumName(color), present, goal.collectCount));
              }
            });
}

// A hole, or the empty space of a belt, never holds a chip.
void CheckPlayingSpace(const LevelDefinition& level, const ReadContext& file) {
  bool canHoldAChip = false;
  ForEachCell(level, [&canHoldAChip](const SlotDefinition& slot, IntVector2) {
    // One such cell anywhere is enough.
    canHoldAChip = canHoldAChip || (slot.isPlayingSpace() && !slot.hasHoleInSlot());
  });
  if (!canHoldAChip)
    file.Member("slots").Fail(
        "no cell is playing space that can hold a chip, so there is no board to play on");
}

void CheckParts(const LevelDefinition& level, Elements placement, const ReadContext& at) {
  // The size comes first because the later checks look cells up by position, and a failed check
  // throws before they run.
  CheckSize(level, at);
  CheckEach(level.slots, at.Member("slots"),
            [&](const SlotDefinition& slot, const ReadContext& atSlot) { CheckSlot(level, slot, atSlot); });
  CheckElements(level, placement, at);
  CheckGenerators(level, at);
  CheckRange(level.goals.movesCount, 0, maxCount, at.Member("goals.movesCount"));
  CheckEach(level.tutorialMatches, at.Member("tutorialMatches"),
            [&](const TutorialMatch& match, const ReadContext& atMatch) {
              CheckTutorialMatch(level, match, atMatch);
            });
}

}  // namespace

void ValidateLevel(const LevelDefinition& level, std::string_view file) {
  const ReadContext at(file);
  // Has to precede the two checks below, which walk the board through ForEachCell and need a size
  // that matches the list of cells.
  CheckParts(level, Elements::onTheBoard, at);
  CheckPlayingSpace(level, at);
  CheckGoals(level, at);
}

void ValidateUnfinishedLevel(const LevelDefinition& level, std::string_view file) {
  // Enabled tutorial matches still need playing cells under them here; only the placement of
  // buried and monster elements is relaxed.
  CheckParts(level, Elements::mayStray, ReadContext(file));
}

}  // namespace rivetta::NXMatch3
