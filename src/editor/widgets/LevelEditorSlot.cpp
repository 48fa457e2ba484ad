/*
 * Shows one cell's definition by switching the parts of its widget on and off. Init stores the
 * position, hides the level pictures of the chips, and then runs one setter for each group of
 * parts. The setters set their parts both ways, on or off, so the same widget can be given another
 * cell later. A press leaves through onPressed with the widget itself as argument; nothing here
 * writes to the level.
 */
#include "editor/widgets/LevelEditorSlot.h"

#include <fmt/core.h>

#include "app/helpers/NXUtil.h"
#include "engine/core/Signal.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace rivetta::NXMatch3 {

// With 3 layers, index 5 shows layer 2 and index -1 shows layer 0. For an empty set last is -1, so
// the loop does not run and the odd range never reaches Clamp.
void LevelEditorSlot::LayerSet::ShowLayer(int index) const {
  const int last = static_cast<int>(layers.size()) - 1;
  for (int i = 0; i <= last; ++i) NXUtil::SetActive(layers[i], i == Clamp(index, 0, last));
}

void LevelEditorSlot::PortalDefinition::Init(int index, int totalCount) const {
  // The colour tells portals apart: index 1 of 4 gives a share of 0.25, a quarter of the way from
  // lowColor to highColor.
  const float share = InverseLerp(0, static_cast<float>(totalCount), static_cast<float>(index));
  NXUtil::SetColor(coloredImage, Lerp(lowColor, highColor, share));
  NXUtil::ChangeText(label, fmt::format("{} - {}", index, suffix));
}

void LevelEditorSlot::PortalDefinition::SetActive(bool active) const { NXUtil::SetActive(container, active); }

void LevelEditorSlot::Init(const LevelDefinition& level, const SlotDefinition& slot) {
  position = slot.position;
  // Has to come before SetChip, which shows a level picture only for the chip types that have one.
  // Otherwise the picture of the cell shown before would stay.
  NXUtil::Hide(widgetsToHide);
  SetGeneratorSetup(level, slot);
  SetGenerator(level, slot.generatorSettings);
  SetWalls(slot.wallSettings);
  SetGravity(slot);
  SetChip(slot);
  SetCovers(slot);
  SetFloor(slot);
  SetConveyor(slot);
  SetPortals(level, slot);
}

void LevelEditorSlot::ButtonCallback_OnPressed() { Call(onPressed, *this); }

void LevelEditorSlot::SetGenerator(const LevelDefinition& level, const GeneratorSettings& generator) {
  NXUtil::SetActive(generatorContainer, generator.isGeneratorOn);
  if (!generatorText) return;
  const std::string kind = generator.generateOnlyBunnies ? "BUNNIES GEN" : "GEN";
  // The index counts only if the level has settings for it. Index 2 then reads "GEN - 2" in cyan;
  // without settings the text is the plain kind in white.
  const bool hasPreset = level.GetGeneratorSlotSettings(generator.slotGeneratorSetupIndex) != nullptr;
  generatorText->SetText(hasPreset ? fmt::format("{} - {}", kind, generator.slotGeneratorSetupIndex) : kind);
  generatorText->SetColor(hasPreset ? Color{0, 1, 1, 1} : colors::white);
}

void LevelEditorSlot::SetGeneratorSetup(const LevelDefinition& level, const SlotDefinition& slot) {
  const bool hasSetup = level.GetGeneratorSetup(slot.position) != nullptr;
  // The row number picks the colour, just as in LevelEditorGeneratorSetupChip::SetColorCode, which
  // is how a column is matched to its cell. Change both together.
  NXUtil::SetColor(generatorSetupImage,
                   hasSetup ? NXUtil::ColorProvider::GetColor(slot.position.y) : colors::black);
}

void LevelEditorSlot::SetWalls(const WallSettings& walls) {
  NXUtil::SetActive(wallContainer, walls.isWallActive());
  NXUtil::SetActive(wallUp, walls.up);
  NXUtil::SetActive(wallDown, walls.down);
  NXUtil::SetActive(wallLeft, walls.left);
  NXUtil::SetActive(wallRight, walls.right);
}

// Plain downward gravity needs no arrow; a cell with none at all is flagged by four red ones.
void LevelEditorSlot::SetGravity(const SlotDefinition& slot) {
  const SlotDefinition::GravitySettings& gravity = slot.gravitySettings;
  const bool hasNone = gravity.noGravity();
  // Down alone leaves all arrows off. Down with left shows both, and down with jumping shows the
  // down arrow in the jump colour.
  const bool isUnusual = gravity.up || gravity.left || gravity.right || gravity.canJumpWithGravity;
  NXUtil::SetActive(downArrow, hasNone || (gravity.down && isUnusual));
  NXUtil::SetActive(upArrow, hasNone || (gravity.up && slot.isPlayingSpace()));
  NXUtil::SetActive(leftArrow, hasNone || (gravity.left && slot.isPlayingSpace()));
  NXUtil::SetActive(rightArrow, hasNone || (gravity.right && slot.isPlayingSpace()));

  const Color usual = gravity.canJumpWithGravity ? jumpGravityColor : normalGravityColor;
  for (Image* image : coloredGravityImages) NXUtil::SetColor(image, hasNone ? Color{1, 0, 0, 1} : usual);
}

void LevelEditorSlot::SetChip(const SlotDefinition& slot) {
  using enum ChipType;
  NXUtil::SetActive(chipContainer, slot.isPlayingSpace());
  NXUtil::SetActive(randomChipContainer, slot.chipType == RandomChip);
  NXUtil::ChangeText(moreMovesLabel, slot.moreMovesCount());
  NXUtil::ChangeText(magicHatItemsCount, std::to_string(slot.magicHatItemsCount));

  // A random chip borrows the ordinary chip's picture, so one with a colour shows that chip as
  // well as the random mark. If no picture has its colour, the mark stands alone.
  const ChipType colouredType = slot.chipType == RandomChip ? Chip : slot.chipType;
  for (const ChipDescriptor& chip : chips) {
    NXUtil::SetActive(chip.container, chip.chipType == colouredType && chip.color == slot.itemColor);
  }
  for (const auto& [type, container] : chipsTypes) {
    // The empty-space picture also marks a hole blocker, whatever the chip type is, so two of
    // these containers can be on at once.
    NXUtil::SetActive(container, type == slot.chipType || (type == EmptyConveyorSpace && slot.holeBlocker));
  }

  // itemLevel is used as the layer index as it stands, so level 0 is the first picture, unlike the
  // levels of covers and slates. Other chip types leave these layers as Init hid them.
  switch (slot.chipType) {
    case BunnyChip: return bunnyLeyerSet.ShowLayer(slot.itemLevel);
    case CookiePickup: return cookiePickupLayerSet.ShowLayer(slot.itemLevel);
    case RockBlocker:
    case SnowRockBlocker: return rockBlockLayerSet.ShowLayer(slot.itemLevel);
    default: return;
  }
}

void LevelEditorSlot::SetCovers(const SlotDefinition& slot) {
  NXUtil::SetActive(bubbleContainer, slot.hasBubbles);
  NXUtil::SetActive(snowCoverContainer, slot.hasSnowCover());
  NXUtil::SetActive(netContainer, slot.hasNet());
  NXUtil::SetActive(iceContainer, slot.hasIce());
  // Cover levels count from 1: ice level 1 shows layer 0. Level 0 becomes -1, which ShowLayer
  // clamps to the first layer, so it is the container that decides whether ice is seen.
  iceLayerSet.ShowLayer(slot.iceLevel - 1);
  NXUtil::SetActive(boxContainer, slot.hasBox());
  boxLayerSet.ShowLayer(slot.boxLevel - 1);
  NXUtil::SetActive(basketContainer, slot.hasBasket());
  basketLayerSet.ShowLayer(slot.basketLevel - 1);
  NXUtil::SetActive(chainContainer, slot.hasChain());
  chainLayerSet.ShowLayer(slot.chainLevel - 1);
}

void LevelEditorSlot::SetFloor(const SlotDefinition& slot) {
  NXUtil::SetActive(emptyContainer, !slot.isPlayingSpace());
  NXUtil::SetActive(fillContainer, slot.isPlayingSpace());
  NXUtil::SetActive(exitForFallingChip, slot.isExitForFallingChip);
  NXUtil::SetActive(carpetContainer, slot.hasCarpet);
  NXUtil::SetActive(slotColorSlateContainer, slot.hasColorSlate());
  if (slot.hasColorSlate()) slotColorSlateLevelSet.ShowLayer(slot.colorSlateLevel - 1);
}

// Turned a quarter, the downward picture points right and the upward one left.
void LevelEditorSlot::SetConveyor(const SlotDefinition& slot) {
  NXUtil::SetActive(conveyorContainer, slot.isPartOfConveyor);
  // The container is dereferenced below, so a widget without one stops here.
  if (!slot.isPartOfConveyor || !conveyorContainer) return;

  const IntVector2 direction = slot.conveyorDirection;
  const bool usesDownPicture = direction == IntVector2::down || direction == IntVector2::right;
  // While the direction is unset both arrows are off and just the plate of the belt remains.
  NXUtil::SetActive(conveyorContainerDown, slot.isConveyorDirectionSet() && usesDownPicture);
  NXUtil::SetActive(conveyorContainerUp, slot.isConveyorDirectionSet() && !usesDownPicture);
  conveyorContainer->SetLocalScale(Vec3(1));
  conveyorContainer->SetLocalRotation(AngleAxis(direction.x != 0 ? 90 : 0, axis::forward));
}

void LevelEditorSlot::SetPortals(const LevelDefinition& level, const SlotDefinition& slot) {
  if (!portalContainer) return;
  enterPortal.SetActive(slot.isPortalEntrance());
  exitPortal.SetActive(slot.isPortalExit());
  const int total = level.portalIndexCount();
  enterPortal.Init(slot.portalEntranceIndex, total);
  exitPortal.Init(slot.portalExitIndex, total);

  const SlotDefinition::GravitySettings& gravity = slot.gravitySettings;
  // Both marks turn together, so that they follow the flow: at 90 degrees the entrance mark moves
  // from the bottom edge to the right one. Right wins if left is set too.
  portalContainer->SetLocalRotation(AngleAxis(gravity.right ? 90 : gravity.left ? 270 : 0, axis::forward));
}

}  // namespace rivetta::NXMatch3
